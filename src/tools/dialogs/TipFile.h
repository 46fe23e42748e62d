// The tips of tips.txt, one after the other, going on where the last run stopped.
#pragma once

#include <QString>

#include <optional>

class CTipFile
{
public:
    CTipFile();
    ~CTipFile();
    Q_DISABLE_COPY_MOVE(CTipFile)

    bool IsOpen() const { return m_text.has_value(); }

    // The first tip follows the last. Empty when the file holds none.
    QString ReadNextTip();

private:
    std::optional<QString> m_text;
    qsizetype m_position = 0;
};
