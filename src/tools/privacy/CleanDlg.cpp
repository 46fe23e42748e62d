#include "tools/privacy/CleanDlg.h"

#include "common/CommandIds.h"
#include "common/Settings.h"
#include "platform/kit/Dialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>

namespace {

enum Keeper
{
    Browser,
    Desktop,
};

struct Choice
{
    const char* valueName;
    CommandId command;
    Keeper keeper;
    const char* label;

    BoolSetting Setting() const { return {"CleanDlg", valueName, false}; }
};

constexpr BoolSetting SelectAll{"CleanDlg", "ALL", false};

constexpr Choice Choices[] = {
    {"Address", Cmd::CleanAddresses, Browser, QT_TRANSLATE_NOOP("CCleanDlg", "Typed a&ddresses")},
    {"Cache", Cmd::CleanCache, Browser, QT_TRANSLATE_NOOP("CCleanDlg", "Cach&e")},
    {"Cookie", Cmd::CleanCookies, Browser, QT_TRANSLATE_NOOP("CCleanDlg", "Coo&kies and site data")},
    {"FindFile", Cmd::CleanFindFilesHistory, Desktop, QT_TRANSLATE_NOOP("CCleanDlg", "F&ile search history")},
    {"FindPC", Cmd::CleanFindComputerHistory, Desktop,
     QT_TRANSLATE_NOOP("CCleanDlg", "Co&mputer search history")},
    {"FormPass", Cmd::CleanAutoCompletePasswords, Browser,
     QT_TRANSLATE_NOOP("CCleanDlg", "Auto-complete &passwords")},
    {"Form", Cmd::CleanAutoCompleteForms, Browser,
     QT_TRANSLATE_NOOP("CCleanDlg", "Auto-complete &form data")},
    {"History", Cmd::CleanHistory, Browser, QT_TRANSLATE_NOOP("CCleanDlg", "&History")},
    {"recent", Cmd::CleanRecentDocs, Desktop, QT_TRANSLATE_NOOP("CCleanDlg", "&Recent documents")},
    {"Recyclebin", Cmd::EmptyRecycleBin, Desktop, QT_TRANSLATE_NOOP("CCleanDlg", "Recycle &bin")},
    {"run", Cmd::CleanRunHistory, Desktop, QT_TRANSLATE_NOOP("CCleanDlg", "R&un history")},
    {"Search", Cmd::CleanSearch, Browser, QT_TRANSLATE_NOOP("CCleanDlg", "&Search box")},
    {"temp", Cmd::CleanTempFiles, Browser, QT_TRANSLATE_NOOP("CCleanDlg", "&Temporary files")},
};

} // namespace

CCleanDlg::CCleanDlg(QWidget* parent)
    : QDialog(parent), m_all(new QCheckBox(tr("Select &all / none"))),
      m_noShow(new QCheckBox(tr("Do &not ask again, and clean nothing at later exits")))
{
    setWindowTitle(tr("Clear the Traces of Browsing?"));

    for (const Choice& choice : Choices) {
        auto* box = new QCheckBox(tr(choice.label));
        box->setObjectName(choice.valueName);
        box->setChecked(Profile::Read(choice.Setting()));
        m_choices.append(box);
    }

    auto* grid = new QGridLayout(this);
    for (const Keeper keeper : {Browser, Desktop}) {
        auto* group = new QGroupBox(keeper == Browser ? tr("Browser") : tr("Desktop"));
        grid->addWidget(group, 0, keeper);
        auto* column = new QVBoxLayout(group);
        for (qsizetype i = 0; i < m_choices.size(); ++i) {
            if (Choices[i].keeper == keeper)
                column->addWidget(m_choices[i]);
        }
        column->addStretch();
    }

    m_all->setObjectName(SelectAll.name);
    m_all->setChecked(Profile::Read(SelectAll));
    connect(m_all, &QCheckBox::clicked, this, &CCleanDlg::OnSelectAll);
    QDialogButtonBox* buttons = NewOkCancelButtons(*this);
    for (QWidget* row : std::initializer_list<QWidget*>{m_all, m_noShow, buttons})
        grid->addWidget(row, grid->rowCount(), 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

QList<CommandId> CCleanDlg::ChosenCleanings() const
{
    QList<CommandId> commands;
    for (qsizetype i = 0; i < m_choices.size(); ++i) {
        if (m_choices[i]->isChecked())
            commands.append(Choices[i].command);
    }
    return commands;
}

void CCleanDlg::accept()
{
    for (qsizetype i = 0; i < m_choices.size(); ++i)
        Profile::Write(Choices[i].Setting(), m_choices[i]->isChecked());
    Profile::Write(Settings::ShowCleanDialog, !m_noShow->isChecked());
    Profile::Write(SelectAll, m_all->isChecked());
    QDialog::accept();
}

void CCleanDlg::OnSelectAll(bool all)
{
    for (QCheckBox* box : std::as_const(m_choices))
        box->setChecked(all);
}
