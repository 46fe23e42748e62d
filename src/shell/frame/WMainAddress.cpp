/*
 * Takes the user from the text in the address box to a page, and shows page addresses in that box.
 * Enter completes and remembers the text before opening it, while GoTo and a chosen list item
 * navigate without either step. The box's item list doubles as the working copy of the typed
 * addresses: LoadTypedUrls fills it when the bars are made, and a timer started by OnGo writes it
 * back, as does OnClose.
 */
#include "common/CommandIds.h"
#include "common/TypedUrls.h"
#include "platform/engine/Address.h"
#include "shell/app/BrowserApp.h"
#include "shell/frame/WMain.h"

#include "platform/kit/Beat.h"

#include <QApplication>

void CWMain::BindAddressCommands()
{
    m_commands.Bind(Cmd::GoTo, this, &CWMain::OnGoTo);
    m_commands.Bind(Cmd::FocusAddressBar, this, &CWMain::OnFocusAddressBar);
    m_commands.Bind(Cmd::AddressCaretLeft, this, &CWMain::OnAddressCaretLeft);
    m_commands.Bind(Cmd::AddressCaretRight, this, &CWMain::OnAddressCaretRight);
    m_commands.Bind(Cmd::NewOnAddress, this, &CWMain::OnNewOnAddress);
    m_commands.BindState(Cmd::NewOnAddress, this, &CWMain::OnUpdateNewOnAddress);

    connect(m_pAddressBox, &CXTFlatComboBox::KeyTyped, this, [] { theApp->PlaySound(Sound::Type); });
    connect(m_pAddressBox, &CXTFlatComboBox::EnterPressed, this, &CWMain::OnGo);
    // Escape gives the focus to the frame, which passes it on to the view as its focus proxy.
    connect(m_pAddressBox, &CXTFlatComboBox::EscapePressed, this, qOverload<>(&CWMain::setFocus));
    connect(m_pAddressBox, &CXTFlatComboBox::ItemChosen, this, &CWMain::OnAddressSelEndOk);
    connect(m_pAddressBox, &CXTFlatComboBox::AddressDropped, this,
            [this](const QString& address) { OpenPage(address, OpenBehind); });
    connect(m_pAddressBox, &CXTFlatComboBox::editTextChanged, this, &CWMain::InvalidateStates);

    constexpr int TypedUrlsSaveDelayMs = 1000;
    m_typedUrlsSaver.setSingleShot(true);
    m_typedUrlsSaver.setInterval(TypedUrlsSaveDelayMs);
    connect(&m_typedUrlsSaver, &QTimer::timeout, this, &CWMain::SaveTypedUrls);
    // What the user turns to is shown as it is at once. The box is the context, since focus moves while the
    // window is being taken down.
    connect(qApp, &QApplication::focusChanged, m_pAddressBox,
            [box = static_cast<QWidget*>(m_pAddressBox)](QWidget*, QWidget* now) {
                if (now && (now == box || box->isAncestorOf(now)))
                    box->setUpdatesEnabled(true);
            });
}

QString CWMain::GetAddressText() const
{
    return m_pAddressBox->currentText();
}

// Each load changes the address, often several times, and each repaint composes the whole window anew, which
// without a graphics card holds the page up. So the box shows the latest at the next beat, unless the user
// is at it.
void CWMain::SetAddressText(const QString& text)
{
    if (!m_pAddressBox->IsBeingEdited() && !IsAddressBoxFocused())
        PaintOnBeat(*m_pAddressBox);
    m_pAddressBox->SetText(text);
}

bool CWMain::IsAddressBoxFocused() const
{
    // The focus may be on a widget inside the box, such as its edit field, so descendants count
    // too.
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == m_pAddressBox || m_pAddressBox->isAncestorOf(focus));
}

bool CWMain::IsUserTypingAddress() const
{
    return m_pAddressBox->IsBeingEdited();
}

void CWMain::OnGo(Qt::KeyboardModifiers keys)
{
    const QString typed = CleanAddressText(GetAddressText());
    if (typed.isEmpty())
        return;
    const QString address = m_completion.Complete(typed, keys);
    // The full address goes only to navigation; the box, the remembered list and the tab text get
    // this form without the password.
    const QString shown = WithoutPassword(address);
    m_pAddressBox->RememberTyped(shown);
    // A running timer is not restarted, so steady use cannot put the save off: entries at 0 ms and
    // 600 ms are both stored at about 1000 ms.
    if (!m_typedUrlsSaver.isActive())
        m_typedUrlsSaver.start();

    const CWebBrowser2& page = m_wndView->CurrentPage();
    // The current page is used when the option is off, when its last load failed, or when the
    // address is the one it already shows. Otherwise the address opens through OpenPage, which may
    // take over a blank page.
    if (!m_bNewOnAddress || page.State() == PageStateFailed || shown == page.GetLocationURL()) {
        SetAddressText(shown);
        Navigate(address);
    } else if (m_wndView->OpenPage(address, ReuseBlank, shown) && page.IsCurrent()) {
        // The open succeeded and the page from before it is still current, so the box goes back to
        // that page's address instead of keeping the typed text.
        SetAddressText(page.GetLocationURL());
    }
}

void CWMain::OnGoTo()
{
    const QString address = CleanAddressText(GetAddressText());
    if (address.isEmpty())
        return;
    m_pAddressBox->setFocus();
    Navigate(address);
}

void CWMain::OnAddressSelEndOk(const QString& address)
{
    // An item that is empty after cleaning is ignored, as in OnGo and OnGoTo.
    if (!CleanAddressText(address).isEmpty())
        Navigate(CleanAddressText(address));
}

void CWMain::OnFocusAddressBar()
{
    m_pAddressBox->FocusAndSelectAll();
}

void CWMain::OnAddressCaretLeft()
{
    m_pAddressBox->SelectFromPreviousSeparator();
}

void CWMain::OnAddressCaretRight()
{
    m_pAddressBox->SelectToNextSeparator();
}

void CWMain::OnNewOnAddress()
{
    m_bNewOnAddress.Toggle();
}

CommandState CWMain::OnUpdateNewOnAddress() const
{
    return CheckedIf(m_bNewOnAddress);
}

void CWMain::LoadTypedUrls()
{
    m_pAddressBox->SetItems(TypedUrls::Load());
}

void CWMain::SaveTypedUrls() const
{
    TypedUrls::Save(m_pAddressBox->Items());
}
