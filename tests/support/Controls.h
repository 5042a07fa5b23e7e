#pragma once

// Reaching a window's controls the way the end-to-end tests and the window map do: by the
// object name the window gives each control (its design name), not through the window's fields.
// A control that is missing, named twice or of another type stops the test with a message that
// names the window, the control and the type asked for.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QtGlobal>

namespace tavok_test_detail {
// The window an object shows in: that of its nearest widget, itself included.
inline const QObject *windowOf(const QObject *object)
{
    for (; object; object = object->parent()) {
        if (object->isWidgetType())
            return static_cast<const QWidget *>(object)->window();
    }
    return nullptr;
}

// The children named `name` that show in the same window as `window`: a dialog owned by the
// window has controls of its own.
template<class T>
QList<T *> inSameWindow(const QObject *window, const QString &name)
{
    QList<T *> out;
    for (T *child : window->findChildren<T *>(name)) {
        if (windowOf(child) == windowOf(window))
            out << child;
    }
    return out;
}

inline QByteArray describe(const QObject *window)
{
    QByteArray out = window->metaObject()->className();
    if (!window->objectName().isEmpty())
        out += " \"" + window->objectName().toUtf8() + '"';
    return out;
}
} // namespace tavok_test_detail

// The one control of type T named objectName inside window (at any depth, but not in another
// window that window owns).
template<class T>
T *control(const QObject *window, const char *objectName)
{
    using tavok_test_detail::describe;
    using tavok_test_detail::inSameWindow;
    if (!window)
        qFatal("control(\"%s\"): no window to look in", objectName);
    const QString name = QString::fromLatin1(objectName);
    const QList<T *> found = inSameWindow<T>(window, name);
    if (found.size() == 1)
        return found.first();
    const QByteArray wanted = T::staticMetaObject.className();
    if (found.size() > 1)
        qFatal("%s has %lld controls of type %s named \"%s\"", describe(window).constData(),
               static_cast<long long>(found.size()), wanted.constData(), objectName);
    const QList<QObject *> named = inSameWindow<QObject>(window, name);
    if (!named.isEmpty())
        qFatal("the control \"%s\" of %s is a %s, not a %s", objectName, describe(window).constData(),
               named.first()->metaObject()->className(), wanted.constData());
    qFatal("%s has no control named \"%s\" (a %s was asked for)", describe(window).constData(), objectName,
           wanted.constData());
    return nullptr;
}

// A left click on the middle of the control named objectName inside window.
inline void click(const QObject *window, const char *objectName)
{
    QTest::mouseClick(control<QWidget>(window, objectName), Qt::LeftButton);
}

// The text that the label or button named objectName inside window shows.
inline QString textOf(const QObject *window, const char *objectName)
{
    return control<QWidget>(window, objectName)->property("text").toString();
}
