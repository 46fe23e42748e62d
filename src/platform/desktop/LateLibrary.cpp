#include "platform/desktop/LateLibrary.h"

#include <QDebug>

CLateLibrary::CLateLibrary(const char* name, int version) : m_library(QString::fromLatin1(name), version)
{
    // Its functions are kept in tables for the rest of the run.
    m_library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!m_library.load())
        qWarning().noquote() << m_library.errorString();
}
