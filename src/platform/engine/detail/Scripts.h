// Our scripts for pages. Each file in scripts/ holds one function, which runs in an isolated world.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QWebEngineScript>

#include <optional>

namespace Scripts {

inline constexpr quint32 World = QWebEngineScript::ApplicationWorld;

// The source of a call of the named script.
QString Call(const QString& name, const QJsonArray& arguments);

// The named script, set to run in every frame before the page's own.
QWebEngineScript InEveryFrame(const QString& name, const QJsonArray& arguments = {});

// The same, with a function report(kind, details) for its argument that reaches CEnginePage::Reported.
QWebEngineScript Watcher(const QString& name);

// Nothing unless the console message is a watcher's report.
std::optional<QJsonObject> ReadReport(const QString& message);

} // namespace Scripts
