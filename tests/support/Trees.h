// Reading and clicking the rows of a tree.
#pragma once

#include <QTest>
#include <QTreeWidget>

// The texts directly below an item, or at the top.
inline QStringList TextsOf(const QTreeWidget& tree, const QTreeWidgetItem* parent = nullptr)
{
    parent = parent ? parent : tree.invisibleRootItem();
    QStringList texts;
    for (int i = 0; i < parent->childCount(); ++i)
        texts.append(parent->child(i)->text(0));
    return texts;
}

inline QTreeWidgetItem* RowOf(const QTreeWidget& tree, const QString& text)
{
    return tree.findItems(text, Qt::MatchRecursive).value(0);
}

inline QPoint PointOf(const QTreeWidget& tree, const QString& text)
{
    return tree.visualItemRect(RowOf(tree, text)).center();
}

inline void ClickRow(QTreeWidget& tree, const QString& text)
{
    QVERIFY2(RowOf(tree, text), qPrintable(text));
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, PointOf(tree, text));
}
