// Owns a file descriptor of the operating system.
#pragma once

#include <QtGlobal>

#include <unistd.h>

class CFileDescriptor
{
public:
    explicit CFileDescriptor(int descriptor = -1) : m_descriptor(descriptor) {}
    ~CFileDescriptor()
    {
        if (IsOpen())
            ::close(m_descriptor);
    }
    Q_DISABLE_COPY_MOVE(CFileDescriptor)

    bool IsOpen() const { return m_descriptor >= 0; }
    int Get() const { return m_descriptor; }

private:
    int m_descriptor;
};
