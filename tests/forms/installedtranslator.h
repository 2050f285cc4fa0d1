#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// A translation resource installed in the application for the lifetime of
// the object, as the language switch installs one.
class InstalledTranslator
{
public:
    explicit InstalledTranslator(const QString &qmResource)
        : mLoaded(mTranslator.load(qmResource))
    {
        QCoreApplication::installTranslator(&mTranslator);
    }
    ~InstalledTranslator() { QCoreApplication::removeTranslator(&mTranslator); }
    InstalledTranslator(const InstalledTranslator &) = delete;
    InstalledTranslator &operator=(const InstalledTranslator &) = delete;

    bool loaded() const { return mLoaded; }
    const QTranslator &translator() const { return mTranslator; }

private:
    QTranslator mTranslator;
    bool mLoaded;
};
