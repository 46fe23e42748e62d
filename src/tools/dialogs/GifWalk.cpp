/*
 * Walks through GIF data block by block and cuts out each image as a GIF file of its own. The
 * constructor places m_position behind the screen header and the global color table. Each call of
 * ExtractFrameBlocks() goes on from there: it classifies a block, measures it and steps over it,
 * until it meets an image or can read no further. The walk holds only a view, so the bytes must
 * outlive it, and IsGif() is a separate test that the constructor does not make.
 */
#include "tools/dialogs/GifWalk.h"

namespace {

constexpr int ExtensionByte = 0x21;
constexpr int ImageByte = 0x2C;
constexpr char TrailerByte = 0x3B;

constexpr qsizetype ScreenSizeOffset = 6;
constexpr qsizetype ScreenFlagsOffset = 10;
constexpr qsizetype ScreenHeaderSize = 13;

constexpr qsizetype ImagePlaceOffset = 1;
constexpr qsizetype ImageSizeOffset = 5;
constexpr qsizetype ImageFlagsOffset = 9;
// Ten descriptor bytes and the code size byte. That byte stands behind the local color table, if
// there is one, but the sum is the same.
constexpr qsizetype ImageHeaderSize = 11;
constexpr qsizetype TwoWords = 4;

constexpr qsizetype ControlFlagsOffset = 3;
constexpr qsizetype ControlDelayOffset = 4;
constexpr qsizetype ControlSize = 8;

// 0 beyond the end.
int ByteAt(QByteArrayView data, qsizetype offset)
{
    return offset < data.size() ? static_cast<uchar>(data[offset]) : 0;
}

int WordAt(QByteArrayView data, qsizetype offset)
{
    // Words are stored low byte first: 0x40 0x01 is 0x0140, or 320.
    return ByteAt(data, offset) | ByteAt(data, offset + 1) << 8;
}

qsizetype ColorTableSize(int flags)
{
    constexpr int HasTable = 0x80;
    constexpr int SizeBits = 7;
    // Three bytes for each of 2 to 256 colors: size bits of 7 give 3 << 8 = 768 bytes, size bits
    // of 0 give 3 << 1 = 6.
    return flags & HasTable ? qsizetype{3} << ((flags & SizeBits) + 1) : 0;
}

} // namespace

bool CGifWalk::IsGif(QByteArrayView data)
{
    return data.size() >= ScreenHeaderSize && (data.startsWith("GIF87a") || data.startsWith("GIF89a"));
}

CGifWalk::CGifWalk(QByteArrayView data)
    : m_data(data), m_headerSize(ScreenHeaderSize + ColorTableSize(ByteAt(data, ScreenFlagsOffset))),
      m_position(m_headerSize)
{}

QSize CGifWalk::ScreenSize() const
{
    return {WordAt(m_data, ScreenSizeOffset), WordAt(m_data, ScreenSizeOffset + 2)};
}

std::optional<GifFrameBlocks> CGifWalk::ExtractFrameBlocks()
{
    QByteArrayView control;
    for (Block kind = ClassifyBlock(); kind != Block::End; kind = ClassifyBlock()) {
        const auto length = MeasureBlock(kind);
        // A block that is cut off ends the walk. m_position stays on it, so later calls find
        // nothing either.
        if (!length)
            break;
        const QByteArrayView block = m_data.sliced(m_position, *length);
        m_position += *length;

        // When several control blocks stand before one image, the first one counts.
        if (kind == Block::GraphicControl && control.isEmpty()) {
            control = block;
        } else if (kind == Block::PlainText) {
            // It makes no picture, but uses up the control block before it.
            control = {};
        } else if (kind == Block::Image) {
            // A delay of -1 tells that the image had no control block; its disposal is then 0, as
            // ByteAt() gives for an empty view. Control flags of 0x09 give 0x09 >> 2 & 7 = 2.
            constexpr int DisposalBits = 7;
            return GifFrameBlocks{
                MakeFile(control, block),
                {WordAt(block, ImagePlaceOffset), WordAt(block, ImagePlaceOffset + 2),
                 WordAt(block, ImageSizeOffset), WordAt(block, ImageSizeOffset + 2)},
                control.isEmpty() ? -1 : WordAt(control, ControlDelayOffset),
                ByteAt(control, ControlFlagsOffset) >> 2 & DisposalBits,
            };
        }
    }
    return std::nullopt;
}

CGifWalk::Block CGifWalk::ClassifyBlock() const
{
    const int first = ByteAt(m_data, m_position);
    // The trailer, an unknown byte and the end of the data, which reads as 0, all end the walk.
    if (first != ExtensionByte)
        return first == ImageByte ? Block::Image : Block::End;
    switch (ByteAt(m_data, m_position + 1)) {
    case 0xFF:
        return Block::Application;
    case 0xFE:
        return Block::Comment;
    case 0xF9:
        return Block::GraphicControl;
    case 0x01:
        return Block::PlainText;
    default:
        return Block::End;
    }
}

std::optional<qsizetype> CGifWalk::MeasureBlock(Block kind) const
{
    // Two bytes introduce an extension. The application header adds a length byte and 11 bytes,
    // which makes 14; plain text adds a length byte and 12, which makes 15.
    constexpr qsizetype ApplicationHeaderSize = 14;
    constexpr qsizetype CommentHeaderSize = 2;
    constexpr qsizetype PlainTextHeaderSize = 15;
    switch (kind) {
    case Block::Application:
        return MeasureSubBlocks(ApplicationHeaderSize);
    case Block::Comment:
        return MeasureSubBlocks(CommentHeaderSize);
    case Block::PlainText:
        return MeasureSubBlocks(PlainTextHeaderSize);
    case Block::Image:
        return MeasureSubBlocks(ImageHeaderSize +
                                ColorTableSize(ByteAt(m_data, m_position + ImageFlagsOffset)));
    case Block::GraphicControl:
        // The whole block must be there, so that its flags and delay can be read later.
        if (m_position + ControlSize <= m_data.size())
            return ControlSize;
        break;
    case Block::End:
        break;
    }
    return std::nullopt;
}

// The length of the present block, whose chain of sub-blocks starts at `offset`.
std::optional<qsizetype> CGifWalk::MeasureSubBlocks(qsizetype offset) const
{
    // A sub-block is a length byte and that many bytes; length 0 ends the chain and is counted
    // too. From offset 11, a sub-block of 2 bytes leads to 14, and a 0 there returns 15. That 0
    // must lie within the data, so the result never reaches past the end, as sliced() requires.
    while (m_position + offset < m_data.size()) {
        const int size = ByteAt(m_data, m_position + offset);
        offset += size + 1;
        if (size == 0)
            return offset;
    }
    return std::nullopt;
}

// The screen shrinks to the frame, or every frame would take the memory of a whole screen.
QByteArray CGifWalk::MakeFile(QByteArrayView control, QByteArrayView image) const
{
    // An image was found behind the header, so the header is complete here. It carries the global
    // color table, which a frame without a table of its own needs.
    QByteArray header = m_data.first(m_headerSize).toByteArray();
    header.replace(ScreenSizeOffset, TwoWords, image.sliced(ImageSizeOffset, TwoWords));
    QByteArray atOrigin = image.toByteArray();
    // The frame moves to the corner of its shrunken screen; its real place is given to the caller
    // beside the file.
    atOrigin.replace(ImagePlaceOffset, TwoWords, QByteArray(TwoWords, '\0'));
    return header.append(control).append(atOrigin).append(TrailerByte);
}
