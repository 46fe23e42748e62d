#include "platform/agent/Character.h"

#include "platform/desktop/Files.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace {

constexpr auto Signature = "WAYFARER CHARACTER 1";
constexpr qsizetype LargestFile = 4 << 20;
constexpr int LargestSide = 512;
constexpr int ShortestFrameMs = 20;
constexpr int LongestFrameMs = 60000;

// What a frame may cost to paint, and how much there is to read: a picture of many elements is slow to
// read, and a long path or text slow to paint.
constexpr int MostElements = 5000;
constexpr int MostElementsInFrame = 2000;
constexpr int MostDetailInFrame = 20000;
constexpr qsizetype MostLayersInFrame = 32;
constexpr int MostFrames = 1000;

bool IsUsableSide(qreal side)
{
    return side >= 1 && side <= LargestSide;
}

// The numbers in path data or a list of points.
int CountNumbers(QStringView data)
{
    int count = 0;
    bool inNumber = false;
    for (const QChar character : data) {
        const bool isPartOfNumber = character.isDigit() || character == '.';
        count += isPartOfNumber && !inNumber;
        inNumber = isPartOfNumber;
    }
    return count;
}

} // namespace

struct LayerCost
{
    int elements = 0;
    int detail = 0; // elements, the numbers of their geometry and the letters of their text

    LayerCost operator-(const LayerCost& other) const
    {
        return {elements - other.elements, detail - other.detail};
    }
    LayerCost& operator+=(const LayerCost& other)
    {
        elements += other.elements;
        detail += other.detail;
        return *this;
    }
};

namespace {

// The cost of each element that has an id, with all that it holds. Nothing when the picture is damaged
// or holds too many elements.
std::optional<QHash<QString, LayerCost>> CostOfLayers(const QByteArray& picture)
{
    QHash<QString, LayerCost> costOfLayer;
    QList<std::pair<QString, LayerCost>> open; // the id of each open element, and the cost before it
    LayerCost cost;
    QXmlStreamReader reader(picture);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QXmlStreamAttributes attributes = reader.attributes();
            open.append({attributes.value("id").toString(), cost});
            if (++cost.elements > MostElements)
                return std::nullopt;
            cost.detail += 1 + CountNumbers(attributes.value("d")) + CountNumbers(attributes.value("points"));
            break;
        }
        case QXmlStreamReader::Characters:
            cost.detail +=
                static_cast<int>(std::min<qsizetype>(reader.text().trimmed().size(), MostDetailInFrame));
            break;
        case QXmlStreamReader::EndElement:
            if (const auto [id, before] = open.takeLast(); !id.isEmpty()) {
                // Of elements that share an id, the dearest counts.
                const LayerCost own = cost - before;
                LayerCost& kept = costOfLayer[id];
                kept = {std::max(kept.elements, own.elements), std::max(kept.detail, own.detail)};
            }
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        return std::nullopt;
    return costOfLayer;
}

} // namespace

std::optional<CCharacter> CCharacter::Load(const QString& path)
{
    const auto file = ReadFileOfAtMost(path, LargestFile);
    return file ? Parse(*file) : std::nullopt;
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
    const std::optional<QHash<QString, LayerCost>> costOfLayer = CostOfLayers(picture);
    if (!costOfLayer)
        return std::nullopt;

    CCharacter character;
    character.m_picture = std::make_shared<QSvgRenderer>(picture);
    const QSizeF size = character.m_picture->isValid() ? character.m_picture->viewBoxF().size() : QSizeF();
    if (!IsUsableSide(size.width()) || !IsUsableSide(size.height()) ||
        !character.ReadAnimations(lines, *costOfLayer))
        return std::nullopt;
    character.m_size = size.toSize();
    return character;
}

bool CCharacter::ReadAnimations(const QStringList& lines, const QHash<QString, LayerCost>& costOfLayer)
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
        LayerCost cost;
        for (const QString& layer : std::as_const(words)) {
            if (!m_picture->elementExists(layer))
                return false;
            cost += costOfLayer.value(layer, {1, 1});
        }
        if (cost.elements > MostElementsInFrame || cost.detail > MostDetailInFrame)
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
