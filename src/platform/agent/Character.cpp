#include "platform/agent/Character.h"

#include "platform/desktop/Files.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr auto Signature = "WAYFARER CHARACTER 1";
constexpr qsizetype LargestFile = 4 << 20;
constexpr int LargestSide = 512;
constexpr int ShortestFrameMs = 20;
constexpr int LongestFrameMs = 60000;

bool IsUsableSide(qreal side)
{
    return side >= 1 && side <= LargestSide;
}

} // namespace

std::optional<CCharacter> CCharacter::Parse(const QByteArray& file)
{
    const qsizetype pictureStart = file.indexOf("\n<svg");
    if (pictureStart < 0 || file.size() > LargestFile)
        return std::nullopt;
    QStringList lines = SplitLines(file.first(pictureStart));
    if (lines.isEmpty() || lines.takeFirst() != Signature)
        return std::nullopt;

    // The renderer would open any file that a reference names, and follow references to any depth.
    const QByteArray picture = file.sliced(pictureStart + 1);
    if (picture.contains("href"))
        return std::nullopt;

    CCharacter character;
    character.m_picture = std::make_shared<QSvgRenderer>(picture);
    const QSizeF size = character.m_picture->isValid() ? character.m_picture->viewBoxF().size() : QSizeF();
    if (!IsUsableSide(size.width()) || !IsUsableSide(size.height()) || !character.ReadAnimations(lines))
        return std::nullopt;
    character.m_size = size.toSize();
    return character;
}

bool CCharacter::ReadAnimations(const QStringList& lines)
{
    QString name;
    for (const QString& line : lines) {
        QStringList words = line.simplified().split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty() || words.first().startsWith('#'))
            continue;
        if (words.size() == 2 && words.first() == "animation") {
            name = words.last();
            continue;
        }

        const int duration = words.takeFirst().toInt();
        const auto exists = [this](const QString& layer) { return m_picture->elementExists(layer); };
        if (name.isEmpty() || duration < ShortestFrameMs || duration > LongestFrameMs ||
            !std::ranges::all_of(words, exists))
            return false;
        m_animations[name].append({duration, words});
    }
    return m_animations.contains(Idle) && m_animations.contains(Speaking);
}

QImage CCharacter::Render(const CharacterFrame& frame, qreal scale) const
{
    QImage image(m_size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.translate(-m_picture->viewBoxF().topLeft());
    for (const QString& layer : frame.layers)
        m_picture->render(&painter, layer, m_picture->boundsOnElement(layer));
    return image;
}
