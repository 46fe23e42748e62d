/*
 * Builds the list of programs for a kind of Internet task by merging those that handle a scheme or
 * type with those filed under a desktop category. Programs are told apart by id.
 */
#include "tools/clients/Clients.h"

namespace {

QList<Program> Without(QList<Program> programs, const QList<Program>& others)
{
    programs.removeIf([&others](const Program& program) {
        return std::ranges::find(others, program.id, &Program::id) != others.end();
    });
    return programs;
}

// Keeps the order of both lists and drops from the second what the first has: A, B joined with B,
// C gives A, B, C.
QList<Program> Joined(const QList<Program>& first, const QList<Program>& second)
{
    return first + Without(second, first);
}

} // namespace

QList<Program> ListClients(ClientKind kind)
{
    using namespace Programs;
    switch (kind) {
    case ClientKind::Mail:
        return Joined(ForScheme("mailto"), InCategory("Email"));
    case ClientKind::News:
        return Joined(ForScheme("news"), InCategory("News"));
    case ClientKind::Contacts:
        return InCategory("ContactManagement");
    case ClientKind::HtmlEditor: {
        // Browsers open HTML too, but edit none.
        QList<Program> openers = Without(ForType("text/html"), ForScheme("http"));
        // Catches browsers that are not registered for http and so passed the first filter.
        openers.removeIf([](const Program& program) { return program.isBrowser; });
        return Joined(InCategory("WebDevelopment"), openers);
    }
    }
    return {};
}
