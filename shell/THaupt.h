#pragma once

#include <QWidget>

class THaupt : public QWidget {
    Q_OBJECT
public:
    explicit THaupt(QWidget *parent = nullptr);
};
