/*
 * Each page fills its controls from the running options or the profile when it is built, and gives
 * the values back in OnOK. Until then changes stay in the controls or in a copy that the page
 * holds, so dropping the page drops them. The logo page also decodes pictures on worker threads,
 * which post their results back to it.
 */
#include "tools/options/OptionPages.h"

#include "common/Settings.h"
#include "platform/engine/WebSettings.h"
#include "platform/kit/Dialogs.h"
#include "platform/kit/PlainText.h"
#include "tools/dialogs/SplashDlg.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>

namespace {

constexpr QSize PreviewSize(404, 224);

} // namespace

// The boxes are added while the members are initialised, so the order in which the members are
// declared is the order on the page. The base class comes first and has made the layout by then.
COptionGeneral::COptionGeneral(const RunningOptions& options)
    : COptionPage(tr("&General"), options),
      m_follow(AddCheckBox(tr("Open a new page ne&xt to the current one"), options.newWindowFollow)),
      m_active(AddCheckBox(tr("Show a new page in &front"), options.newWindowActive)),
      m_silent(AddCheckBox(tr("&Suppress script error messages"), options.silent.value)),
      m_promptDragSaving(AddCheckBox(tr("&Ask for a name when saving text by dragging"),
                                     !Profile::Read(Settings::NoPromptDragSaving))),
      m_cleanDialog(
          AddCheckBox(tr("Show the &clean-up dialog before exit"), Profile::Read(Settings::ShowCleanDialog)))
{}

void COptionGeneral::OnOK()
{
    m_options.newWindowFollow.Set(m_follow->isChecked());
    m_options.newWindowActive.Set(m_active->isChecked());
    // LiveOption compares with the value the sheet was opened with, and calls the shell only when
    // the box differs from it.
    m_options.silent.Set(m_silent->isChecked());
    // The setting is the reverse of the box: a checked box stores false.
    Profile::Write(Settings::NoPromptDragSaving, !m_promptDragSaving->isChecked());
    Profile::Write(Settings::ShowCleanDialog, m_cleanDialog->isChecked());
}

COptionDownload::COptionDownload(const RunningOptions& options)
    : COptionPage(tr("&Download"), options), m_flags(options.downloadControl.value)
{
    const auto add = [this](const QString& text, DownloadFlag flag) {
        // AddCheckBox sets the initial state before this connection exists, so only later changes
        // reach m_flags.
        connect(AddCheckBox(text, m_flags.testFlag(flag)), &QCheckBox::toggled, this,
                [this, flag](bool on) { m_flags.setFlag(flag, on); });
    };
    add(tr("Load &images"), DownloadFlag::Images);
    add(tr("Load &videos"), DownloadFlag::Videos);
    add(tr("Load &sounds"), DownloadFlag::Sounds);
    add(tr("Disable &Java"), DownloadFlag::NoJava);
    add(tr("Disable &plug-ins"), DownloadFlag::NoActiveX);
    add(tr("Disable s&cripts"), DownloadFlag::NoScripts);
}

void COptionDownload::OnOK()
{
    // All six boxes edit one copy of the flags, so several changes reach the shell as a single
    // call, and none if the flags end up as they were.
    m_options.downloadControl.Set(m_flags);
}

COptionFilt::COptionFilt(const RunningOptions& options)
    : COptionPage(tr("Fil&ter"), options),
      m_killPopup(AddCheckBox(tr("Filter &pop-up windows"), options.killPopup.value))
{
    layout()->addWidget(
        NewPlainLabel(tr("A page can then open a new window only when you have clicked a link "
                         "or a button, and only one for each click.")));
}

void COptionFilt::OnOK()
{
    m_options.killPopup.Set(m_killPopup->isChecked());
}

COptionStartup::COptionStartup(const RunningOptions& options) : COptionPage(tr("Start&up"), options)
{
    const auto add = [this](const QString& text, StartupType mode) {
        auto* button = new QRadioButton(text);
        // A start-up type that none of the buttons stands for leaves them all unchecked, and OnOK
        // then keeps that type.
        button->setChecked(m_options.startupType == mode);
        // The mode doubles as the button's id, which lets OnOK read the choice straight from
        // checkedId.
        m_modes.addButton(button, mode);
        layout()->addWidget(button);
    };
    add(tr("Start with a &blank page"), StartupBlankPage);
    add(tr("Start with the &home page"), StartupHomePage);
    add(tr("Start with the pages that were open at the &last exit"), StartupLastPages);
}

void COptionStartup::OnOK()
{
    // The start-up list has no button here.
    m_options.startupType.Set(m_modes.checkedButton() ? m_modes.checkedId() : m_options.startupType);
}

// m_completion is a copy for the edits to change. It must be set before CreateCompletionGroup
// runs, which reads it and ties the edits to its strings.
COptionAddress::COptionAddress(const RunningOptions& options)
    : COptionPage(tr("Add&ress"), options), m_completion(options.completion)
{
    layout()->addWidget(CreateCompletionGroup());
    m_newOnAddress = AddCheckBox(tr("A typed address opens a &new page"), options.newOnAddress);
    m_appendCompletion = AddCheckBox(tr("&Complete known addresses while I type"),
                                     WebSettings::IsOnUnlessNo(WebSettings::AppendCompletion));
}

QWidget* COptionAddress::CreateCompletionGroup()
{
    auto* group = new QGroupBox(tr("&Put around a typed address"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(tr("Before")), 0, 1);
    grid->addWidget(new QLabel(tr("After")), 0, 2);

    const auto newEdit = [this](QString& text) {
        auto* edit = new QLineEdit(text);
        // The reference is to a string inside m_completion, a member of this page, so it outlasts
        // this function. Passing a temporary or a local string to newEdit would leave it dangling.
        connect(edit, &QLineEdit::textChanged, this, [&text](const QString& typed) { text = typed; });
        return edit;
    };
    const auto addRow = [&](const char* keys, QString& prefix, QString& suffix) {
        // Taken once, before the row grows the grid: the headings fill row 0, so the three calls
        // get rows 1, 2 and 3.
        const int row = grid->rowCount();
        grid->addWidget(new QLabel(keys), row, 0);
        grid->addWidget(newEdit(prefix), row, 1);
        grid->addWidget(newEdit(suffix), row, 2);
    };
    addRow("Ctrl + Enter: ", m_completion.m_strCtrl1, m_completion.m_strCtrl2);
    addRow("Shift + Enter: ", m_completion.m_strShift1, m_completion.m_strShift2);
    addRow("Ctrl+Shift+Enter", m_completion.m_strAlt1, m_completion.m_strAlt2);
    return group;
}

void COptionAddress::OnOK()
{
    // Assigned through the reference in the options, so the running completion itself changes.
    m_options.completion = m_completion;
    m_options.newOnAddress.Set(m_newOnAddress->isChecked());
    Profile::Write(WebSettings::AppendCompletion, m_appendCompletion->isChecked());
}

COptionLogo::COptionLogo(const RunningOptions& options)
    : COptionPage(tr("L&ogo"), options), m_path(new QLineEdit), m_preview(new CAnimPicture)
{
    auto* label = new QLabel(tr("&Picture shown at start-up:"));
    label->setBuddy(m_path);
    auto* row = new QHBoxLayout;
    row->addWidget(m_path);
    AddPushButton(*row, "...", [this] { OnBrowse(); });

    auto* frame = new QScrollArea;
    // The scroll area takes ownership of the preview and leaves it at its own size, so a picture
    // larger than the frame can be scrolled.
    frame->setWidget(m_preview);
    frame->setAlignment(Qt::AlignCenter);
    frame->setMinimumSize(PreviewSize);

    // The cast holds because COptionPage installs a QVBoxLayout; addLayout is not part of QLayout.
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->addWidget(label);
    column->addLayout(row);
    column->addWidget(frame);

    m_path->setText(Profile::Read(LogoSetting));
    // The stored path is shown at once; when the picture is ready, the edit takes the path that
    // LoadLogo reports, which may be another.
    Preview(m_path->text(), true);
}

// The threads use this page to post their results, and a QThread must not be destroyed while it
// runs, so each is waited for before the members go.
COptionLogo::~COptionLogo()
{
    for (const auto& decoding : m_decoding)
        decoding->wait();
}

// The page shows the logo as large as the splash would, which no larger picture needs.
void COptionLogo::Preview(const QString& path, bool orOurs)
{
    // Only finished threads are removed here; the others keep running, and their results are
    // turned away by number.
    std::erase_if(m_decoding, [](const auto& decoding) { return decoding->isFinished(); });
    // Numbers the request. If request 1 decodes slowly and request 2 is made meanwhile, the result
    // of 1 finds m_previews at 2 and is dropped, whichever finishes first.
    const int preview = ++m_previews;
    // Read here, since widgets may be used only on the GUI thread; the worker gets the size by
    // value.
    const QSize room = screen()->availableSize();
    auto& decoding = m_decoding.emplace_back(QThread::create([this, path, orOurs, room, preview] {
        Logo logo = orOurs ? LoadLogo(path) : Logo{path, Film::FromFile(path)};
        logo.film = FitInto(std::move(logo.film), room);
        // Dropped with the page, which waits for the thread first.
        QMetaObject::invokeMethod(
            this,
            [this, logo = std::move(logo), preview, orOurs] {
                // A file that gives no frames leaves the former picture in place.
                if (preview != m_previews || logo.film.frames.isEmpty())
                    return;
                if (orOurs)
                    m_path->setText(logo.path);
                m_preview->Load(logo.film);
                m_preview->Play();
            },
            Qt::QueuedConnection);
    }));
    decoding->start();
}

void COptionLogo::OnBrowse()
{
    const QString path = QFileDialog::getOpenFileName(
        this, {}, m_path->text(), tr("Image Files(*.jpg,*.gif,*.jpeg,*.bmp)") + " (*.jpg *.gif *.jpeg *.bmp)",
        nullptr, QFileDialog::HideNameFilterDetails);
    if (path.isEmpty())
        return;
    m_path->setText(path);
    // With orOurs false the chosen file alone is tried, and the edit keeps its path whatever comes
    // of the decoding.
    Preview(path, false);
}

void COptionLogo::OnOK()
{
    // Takes what the edit holds, so a path typed by hand is stored like a chosen one.
    Profile::Write(LogoSetting, m_path->text());
}
