#include "common/CommandIds.h"
#include "shell/frame/WMain.h"

namespace {

constexpr auto HighlightName = "WayfarerFindInPage";

QStringList SplitWords(const QString& text, QChar separator)
{
    return text.split(separator, Qt::SkipEmptyParts);
}

void MarkOnly(CWebBrowser2& page, const QStringList& words)
{
    page.HighlightWords(words, "ffff00", HighlightName);
}

} // namespace

void CWMain::BindFindCommands()
{
    m_commands.Bind(Cmd::HighlightWords, this, &CWMain::OnHighlightWords);
    m_commands.Bind(Cmd::FindNextWord, this, &CWMain::OnFindNextWord);
    m_commands.BindState(Cmd::FindNextWord, this, &CWMain::OnUpdateFindWord);
    m_commands.Bind(Cmd::SearchWords, this, &CWMain::OnFindWord);
    m_commands.BindState(Cmd::SearchWords, this, &CWMain::OnUpdateFindWord);
    m_commands.BindList(MenuListId::SearchWords, this, &CWMain::FillSearchWords);
}

// The text also becomes the search words, and enters the box's list. A pasted text may hold any number of
// words, but only as many as the drop-down can choose from are marked and found.
std::optional<QString> CWMain::TakeSearchText()
{
    if (!m_wndSearchBar->HasButton(Cmd::SearchBox))
        return std::nullopt;
    const QString text = m_pSearchBox->currentText().trimmed();
    m_astrSearchWords = SplitWords(text, ' ').mid(0, Cmd::SearchWords.Size());
    if (!text.isEmpty())
        m_pSearchBox->Remember(text);
    return text;
}

void CWMain::OnHighlightWords()
{
    if (TakeSearchText())
        MarkOnly(m_wndView->CurrentPage(), m_astrSearchWords);
}

void CWMain::OnFindNextWord()
{
    if (m_nFindWord >= m_astrSearchWords.size())
        m_nFindWord = 0;
    m_wndView->CurrentPage().FindNext(m_astrSearchWords.value(m_nFindWord));
}

void CWMain::OnFindWord(CommandId id)
{
    const int index = Cmd::SearchWords.IndexOf(id);
    if (index >= m_astrSearchWords.size())
        return;
    m_nFindWord = index;
    MarkOnly(m_wndView->CurrentPage(), {m_astrSearchWords[index]});
    OnFindNextWord();
}

CommandState CWMain::OnUpdateFindWord(CommandId id) const
{
    if (id == Cmd::FindNextWord)
        return EnabledIf(!m_astrSearchWords.isEmpty());
    return ChosenIf(Cmd::SearchWords.IndexOf(id) == m_nFindWord);
}

void CWMain::FillSearchWords(CCommandMenu& menu)
{
    for (qsizetype i = 0; i < m_astrSearchWords.size(); ++i)
        menu.AddItem(Cmd::SearchWords.At(i), m_astrSearchWords[i]);
}
