// A character of the assistant, as read from its ".acs" file. docs/characters.md describes the format.
#pragma once

#include <QHash>
#include <QImage>
#include <QStringList>

#include <memory>
#include <optional>

class QSvgRenderer;
struct LayerCost;

struct CharacterFrame
{
    int durationMs;
    QStringList layers; // from back to front
};

using Animation = QList<CharacterFrame>;

class CCharacter
{
public:
    static constexpr auto Idle = "Idle";
    static constexpr auto Speaking = "Speaking";

    // Nothing when the file is missing, too large, of another format, or damaged. Reads no more of it
    // than a character may hold.
    static std::optional<CCharacter> Load(const QString& path);
    static std::optional<CCharacter> Parse(const QByteArray& file);

    QSize Size() const { return m_size; }

    // Empty for a name that the character lacks. It always has Idle and Speaking.
    Animation AnimationNamed(const QString& name) const { return m_animations.value(name); }
    QImage Render(const CharacterFrame& frame, qreal scale) const;

private:
    bool ReadAnimations(const QStringList& lines, const QHash<QString, LayerCost>& costOfLayer);

    QSize m_size;
    QHash<QString, Animation> m_animations;
    std::shared_ptr<QSvgRenderer> m_picture;
};
