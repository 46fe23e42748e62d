// Splits a GIF file into its frames by walking its blocks. No read leaves the data.
#pragma once

#include <QByteArray>
#include <QRect>

#include <optional>

struct GifFrameBlocks
{
    QByteArray file; // the frame alone, as a GIF of its own size
    QRect area;      // in the logical screen
    int delay = -1;  // in hundredths of a second; -1 when the file gives none
    int disposal = 0;
};

class CGifWalk
{
public:
    static bool IsGif(QByteArrayView data);

    // `data` must be a GIF, and outlive the walk.
    explicit CGifWalk(QByteArrayView data);

    QSize ScreenSize() const;

    // Nothing at the end of the file, or at the first block that is damaged.
    std::optional<GifFrameBlocks> ExtractFrameBlocks();

private:
    enum class Block
    {
        Application,
        Comment,
        GraphicControl,
        PlainText,
        Image,
        End, // the trailer, or something unrecognised
    };

    Block ClassifyBlock() const;
    std::optional<qsizetype> MeasureBlock(Block kind) const;
    std::optional<qsizetype> MeasureSubBlocks(qsizetype offset) const;
    QByteArray MakeFile(QByteArrayView control, QByteArrayView image) const;

    QByteArrayView m_data;
    qsizetype m_headerSize; // with the global colour table
    qsizetype m_position;
};
