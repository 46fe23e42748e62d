#include "platform/agent/Character.h"

#include "platform/desktop/Files.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace {

constexpr auto Signature = "WAYFARER CHARACTER 1";
constexpr qsizetype LargestFile = 4 << 20;
constexpr int LargestSide = 512;
constexpr int ShortestFrameMs = 20;
constexpr int LongestFrameMs = 60000;

// What a frame may cost to draw, and how much there is to draw: a frame is drawn once, on the interface
// thread, and a picture of many elements is slow to read.
constexpr int MostElements = 20000;
constexpr int MostElementsInFrame = 2000;
constexpr qsizetype MostLayersInFrame = 32;
constexpr int MostFrames = 1000;

bool IsUsableSide(qreal side)
{
    return side >= 1 && side <= LargestSide;
}

// The number of elements in each element that has an id, itself included. Nothing when the picture is
// damaged or holds too many.
std::optional<QHash<QString, int>> CountElements(const QByteArray& picture)
{
    QHash<QString, int> elementsOfLayer;
    QList<std::pair<QString, int>> open; // the id of each open element, and the count at its start
    int count = 0;
    QXmlStreamReader reader(picture);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++count > MostElements)
                return std::nullopt;
            open.append({reader.attributes().value("id").toString(), count - 1});
            break;
        case QXmlStreamReader::EndElement:
            if (const auto [id, start] = open.takeLast(); !id.isEmpty())
                elementsOfLayer[id] = std::max(elementsOfLayer.value(id), count - start);
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        return std::nullopt;
    return elementsOfLayer;
}

} // namespace

std::optional<CCharacter> CCharacter::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > LargestFile)
        return std::nullopt;
    // A device or a file that grows reports a size that it doesn't keep to.
    return Parse(file.read(LargestFile + 1));
}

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
    const std::optional<QHash<QString, int>> elementsOfLayer = CountElements(picture);
    if (!elementsOfLayer)
        return std::nullopt;

    CCharacter character;
    character.m_picture = std::make_shared<QSvgRenderer>(picture);
    const QSizeF size = character.m_picture->isValid() ? character.m_picture->viewBoxF().size() : QSizeF();
    if (!IsUsableSide(size.width()) || !IsUsableSide(size.height()) ||
        !character.ReadAnimations(lines, *elementsOfLayer))
        return std::nullopt;
    character.m_size = size.toSize();
    return character;
}

bool CCharacter::ReadAnimations(const QStringList& lines, const QHash<QString, int>& elementsOfLayer)
{
    QString name;
    int frames = 0;
    for (const QString& line : lines) {
        QStringList words = line.simplified().split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty() || words.first().startsWith('#'))
            continue;
        if (words.size() == 2 && words.first() == "animation") {
            name = words.last();
            continue;
        }

        const int duration = words.takeFirst().toInt();
        if (name.isEmpty() || duration < ShortestFrameMs || duration > LongestFrameMs ||
            words.size() > MostLayersInFrame || ++frames > MostFrames)
            return false;
        int elements = 0;
        for (const QString& layer : std::as_const(words)) {
            if (!m_picture->elementExists(layer))
                return false;
            elements += elementsOfLayer.value(layer, 1);
        }
        if (elements > MostElementsInFrame)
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
