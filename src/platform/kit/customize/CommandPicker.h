// A list of commands by category, from which a command can be chosen or dragged onto a toolbar.
#pragma once

#include "platform/kit/Command.h"

#include <QWidget>

class CCommandRouter;
class QListWidget;
class QListWidgetItem;

struct CommandCategory
{
    QString name;
    QList<CommandId> commands;
};

using CommandCategories = QList<CommandCategory>;

// A row that shows a command, or a separator for NoCommand.
QListWidgetItem* NewCommandRow(const CCommandRouter& router, CommandId id);

class CCommandPicker : public QWidget
{
    Q_OBJECT

public:
    CCommandPicker(const CCommandRouter& router, CommandCategories categories);

    CommandId Current() const;

Q_SIGNALS:
    void CurrentChanged();

private:
    QListWidget* m_list;
};
