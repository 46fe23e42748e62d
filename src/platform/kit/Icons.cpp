#include "platform/kit/Icons.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>

namespace {

// Draws an icon from a picture that it reads once. Qt's engine for such files reads a file when the icon is
// made, to see that it is one, and again for each size and mode that it draws; at start-up that is on the
// way of the first page.
class CSvgIconEngine : public QIconEngine
{
public:
    explicit CSvgIconEngine(const QString& path) : m_picture(std::make_shared<QSvgRenderer>(path))
    {
        static int icons = 0;
        m_cacheKey = QString("wayfarer-icon-%1-").arg(++icons);
    }

    // Drawn as Qt's engine draws it, so that the pictures are the same: at the picture's proportions, and in
    // another mode as the style makes it.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QString key = m_cacheKey + QString("%1x%2-%3").arg(size.width()).arg(size.height()).arg(mode);
        QPixmap pixmap;
        if (QPixmapCache::find(key, &pixmap))
            return pixmap;
        const QSize drawn = actualSize(size, mode, state);
        if (drawn.isEmpty())
            return {};

        QImage image(drawn, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        m_picture->render(&painter);
        painter.end();
        pixmap = QPixmap::fromImage(image);
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            if (const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
                !generated.isNull())
                pixmap = generated;
        }
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        QSize size = rect.size();
        if (painter->device())
            size *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        if (!m_picture->isValid())
            return {};
        QSize actual = m_picture->defaultSize();
        if (!actual.isNull())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual.isEmpty() ? QSize() : actual;
    }

    bool isNull() override { return !m_picture->isValid(); }
    QString key() const override { return "svg"; }
    QIconEngine* clone() const override { return new CSvgIconEngine(*this); }

private:
    std::shared_ptr<QSvgRenderer> m_picture;
    QString m_cacheKey;
};

} // namespace

QIcon Icon(const QString& name)
{
    // Copies of an icon share the pictures that were rendered from it.
    static QHash<QString, QIcon> icons;
    auto found = icons.constFind(name);
    if (found == icons.constEnd())
        found = icons.insert(name, QIcon(new CSvgIconEngine(":/icons/" + name + ".svg")));
    return *found;
}
