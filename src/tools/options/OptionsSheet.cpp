/*
 * Puts the option pages into tabs and, on OK, lets the ones that were shown apply themselves in
 * tab order.
 */
#include "tools/options/OptionsSheet.h"

#include "common/Product.h"
#include "platform/kit/Dialogs.h"
#include "tools/options/OptionPages.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

// The pages keep a reference to m_options, not to the parameter, so m_options must stay declared
// before m_pages and live as long as they do.
COptionsSheet::COptionsSheet(RunningOptions options, QWidget* parent)
    : QDialog(parent),
      m_options(std::move(options)), m_pages{new COptionGeneral(m_options), new COptionDownload(m_options),
                                             new COptionFilt(m_options),    new COptionStartup(m_options),
                                             new COptionAddress(m_options), new COptionLogo(m_options)}
{
    setWindowTitle(tr("%1 Options").arg(Product::FullName));

    auto* tabs = new QTabWidget;
    tabs->setUsesScrollButtons(false);
    for (COptionPage* page : std::as_const(m_pages))
        tabs->addTab(page, page->windowTitle());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(NewOkCancelButtons(*this));
}

void COptionsSheet::accept()
{
    for (COptionPage* page : std::as_const(m_pages)) {
        // A page never shown cannot have been edited, so its settings are not written again.
        if (page->WasShown())
            page->OnOK();
    }
    QDialog::accept();
}
