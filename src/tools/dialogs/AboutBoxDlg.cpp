/*
 * Builds the about box from product constants, the stored build stamp and the engine's version.
 * The constructor lays out heading, credits, facts and button from top to bottom, with CreateFacts
 * supplying the rows of dates and addresses. All values are read once, while the dialog is being
 * built.
 */
#include "tools/dialogs/AboutBoxDlg.h"

#include "common/Product.h"
#include "common/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/kit/Dialogs.h"
#include "platform/kit/Icons.h"
#include "tools/mail/Mailto.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

constexpr int LogoSize = 64;
constexpr int CreditColumns = 60;
constexpr auto SupportMailbox = "support@wayfarer.example";
constexpr auto TranslatorMailbox = "translations@wayfarer.example";

QString ReleaseDate()
{
    const QString stamp = Profile::Read(Settings::Build);
    // Cuts the stamp into 4, 2 and 2 characters: 12345678 reads "1234, 56, 78". A shorter stamp
    // leaves the later parts empty, as mid() past the end returns nothing.
    return stamp.isEmpty() ? "????,??,??" : stamp.mid(0, 4) + ", " + stamp.mid(4, 2) + ", " + stamp.mid(6, 2);
}

QString EngineVersion()
{
    const QVersionNumber version = GetBrowserEngineVersion();
    // The third number is shown as the builds, so 6.5.2 reads "6.5 (2 Builds)". Parts that the
    // version lacks count as 0.
    return QString::asprintf("%d.%d (%d Builds)", version.majorVersion(), version.minorVersion(),
                             version.microVersion());
}

} // namespace

CAboutBoxDlg::CAboutBoxDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("About %1").arg(Product::FullName));

    auto* logo = new QLabel;
    logo->setPixmap(Icon("wayfarer").pixmap(LogoSize));
    auto* title = new QLabel(QString("<h3>%1 %2</h3>%3")
                                 .arg(Product::FullName, QCoreApplication::applicationVersion(),
                                      tr("Copyright © %1. All rights reserved.").arg(Product::Maker)));

    auto* credits = new QPlainTextEdit(
        tr("The user interface is built on Qt %1 (https://www.qt.io). Pages are shown by Qt WebEngine, "
           "which is based on Chromium.\n\n"
           "The assistant speaks with eSpeak NG. Other programs are found through GLib, sounds are played "
           "with libcanberra, the history is kept with SQLite, and the program's own requests are made "
           "with libcurl. Each belongs to its authors, and is used under its own licence.\n\n"
           "Warning: this program is protected by law and by international treaties.")
            .arg(qVersion()));
    credits->setReadOnly(true);
    // Lets the Tab key move on to the next control instead of staying in the text.
    credits->setTabChangesFocus(true);
    // Sixty times the width of an "x" in the dialog's font, so the box grows with the user's font
    // size.
    credits->setMinimumWidth(CreditColumns * fontMetrics().horizontalAdvance('x'));

    QDialogButtonBox* buttons = NewOkCancelButtons(*this);
    // Leaves OK as the only button. The box itself is the one from the helper, so whatever was
    // connected to the box still holds.
    buttons->setStandardButtons(QDialogButtonBox::Ok);

    auto* heading = new QHBoxLayout;
    heading->addWidget(logo);
    heading->addWidget(title, 1);
    // Installed on the dialog, this layout makes the dialog the parent of all the widgets created
    // above, which then die with it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(credits);
    layout->addLayout(CreateFacts());
    layout->addWidget(buttons);
    // Otherwise the credits, which also take the focus and come earlier, could hold the keyboard
    // when the dialog opens.
    buttons->setFocus();
}

QLayout* CAboutBoxDlg::CreateFacts()
{
    auto* support = new QLabel(QString("<a href='mailto:%1'>%1</a>").arg(SupportMailbox));
    // Makes the link work by mouse and keyboard, but its text can no longer be selected.
    support->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // QLabel emits this signal because it is not set to open links itself. The link arrives with
    // its "mailto:" prefix.
    connect(support, &QLabel::linkActivated, this, [this](const QString& link) { LaunchMailto(link, this); });

    auto* facts = new QFormLayout;
    facts->addRow(tr("Released date:"), new QLabel(ReleaseDate()));
    facts->addRow(tr("Engine version:"), new QLabel(EngineVersion()));
    facts->addRow(tr("Support:"), support);
    facts->addRow(tr("Chinese texts:"), new QLabel(TranslatorMailbox));
    return facts;
}
