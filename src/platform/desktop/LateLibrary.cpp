#include "platform/desktop/LateLibrary.h"

#include <QDebug>

#include <dlfcn.h>

namespace {

QString LastError()
{
    const char* error = ::dlerror();
    return QString::fromLocal8Bit(error ? error : "unknown error");
}

} // namespace

// By the name that the linker records, and no other: a loader that tries several names reports the last
// one's failure, which hides a broken file behind "cannot open shared object file".
CLateLibrary::CLateLibrary(const char* name, int version)
    : m_handle(::dlopen(QByteArray("lib") + name + ".so." + QByteArray::number(version), RTLD_LAZY))
{
    if (!m_handle) {
        m_error = LastError();
        qWarning().noquote() << m_error;
    }
}

void* CLateLibrary::Symbol(const char* symbol)
{
    if (!m_handle)
        return nullptr;
    ::dlerror();
    void* address = ::dlsym(m_handle, symbol);
    if (!address)
        m_error = LastError();
    return address;
}
