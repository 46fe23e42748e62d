/*
 * Gives each page a top-aligned column, which AddCheckBox fills in the order of its calls, and a
 * window title that serves as tab text.
 */
#include "tools/options/OptionPage.h"

#include <QCheckBox>
#include <QVBoxLayout>

COptionPage::COptionPage(const QString& title, const RunningOptions& options) : m_options(options)
{
    setWindowTitle(title);
    (new QVBoxLayout(this))->setAlignment(Qt::AlignTop);
}

QCheckBox* COptionPage::AddCheckBox(const QString& text, bool checked)
{
    auto* box = new QCheckBox(text);
    box->setChecked(checked);
    layout()->addWidget(box);
    return box;
}
