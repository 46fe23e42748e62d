// The page of the customisation sheet on which the user tools are edited. Each change is stored at once.
#pragma once

#include "platform/kit/UserTools.h"

#include <QWidget>

class QFormLayout;
class QLineEdit;
class QListWidget;
class QPushButton;

class CToolsPage : public QWidget
{
    Q_OBJECT

public:
    CToolsPage();

private:
    struct Field
    {
        QLineEdit* edit;
        QString UserTool::*member;
    };

    void AddField(QFormLayout& form, const QString& label, QString UserTool::*member,
                  const std::function<QString()>& browse = {});
    void SetField(QString UserTool::*member, const QString& text);
    void ShowTools(int current);
    void ShowCurrent();
    void OnNew();
    void OnDelete();
    void MoveCurrent(int step);

    QList<UserTool> m_tools = UserTools::Load();
    QListWidget* m_list;
    QWidget* m_details;
    QList<Field> m_fields;
    QPushButton* m_new;
    QPushButton* m_delete;
    QPushButton* m_up;
    QPushButton* m_down;
};
