// The programs that the user has put into the Tools menu.
#pragma once

#include <QCoreApplication>
#include <QList>

struct UserTool
{
    QString name;
    QString command;   // an executable, or the id of a desktop entry
    QString arguments; // split at blanks, except between double quotes
    QString folder;

    bool operator==(const UserTool&) const = default;
};

class UserTools
{
    Q_DECLARE_TR_FUNCTIONS(UserTools)

public:
    static constexpr qsizetype MostTools = 10;

    // Until the user changes them, or when what is stored is damaged, six tools with the desktop's present
    // programs of their kinds. A kind of which there is no program has an empty command.
    static QList<UserTool> Load();
    static void Save(const QList<UserTool>& tools);

    // A failure is shown in a message.
    static void Start(const UserTool& tool, QWidget* parent);

private:
    static QList<UserTool> Defaults();
};
