// Switching the window between its Chinese texts and the English translation.

#include "console/detectmodes.h"
#include "console/dialog.h"

#include "forms/dialogform.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>

#include <qcustomplot.h>

namespace {

// The English items are fixed texts, not translations, and the English
// mode selector offers the first five modes only.
const QStringList EnglishDetectModes{
    QStringLiteral("Auto Edge Mode"),       QStringLiteral("Edge Detection Mode"),
    QStringLiteral("Width Detection Mode"), QStringLiteral("Inside diameter/gap detection"),
    QStringLiteral("assign edge"),
};
const QStringList EnglishTeachTypes{
    QStringLiteral("1-point teaching"),
    QStringLiteral("2-point teaching"),
    QStringLiteral("3-point teaching"),
};
const QStringList ChineseTeachTypes{
    QStringLiteral("1点教导"),
    QStringLiteral("2点教导"),
    QStringLiteral("3点教导"),
};
} // namespace

// The button is enabled only while the port is closed, so the language
// changes only then. The choice is stored for the record; every run starts
// in Chinese all the same.
void Dialog::on_pushButton_language_clicked()
{
    const bool toEnglish = !mEnglish;

    QCoreApplication::removeTranslator(mTranslator);
    delete mTranslator;
    // The window's child: the last one goes with the window, and a translator
    // takes itself out of the application when it is deleted.
    mTranslator = new QTranslator(this);
    // A resource that does not load leaves the form in its Chinese source
    // texts; the rest of the switch follows the click all the same.
    (void)mTranslator->load(toEnglish ? QStringLiteral(":/mivotra_en.qm") : QStringLiteral(":/mivotra_cn.qm"));
    QCoreApplication::installTranslator(mTranslator);

    // Puts back every text of the form, the ones the window rewrites as it
    // runs included: the overview shows the form's texts until the sensor's
    // next record, the version label loses the sensor's software.
    ui->retranslateUi(this);

    QSettings settings(QStringLiteral("HMR-QT"), QStringLiteral("mivotra"));
    settings.setValue(QStringLiteral("Language"), toEnglish ? QStringLiteral("EN") : QStringLiteral("CN"));

    QStringList modes = EnglishDetectModes;
    QStringList teachTypes = EnglishTeachTypes;
    if (!toEnglish) {
        // The Chinese resource leaves them as they are.
        modes.clear();
        for (const char *mode : olv::DetectModeTexts)
            modes << tr(mode);
        teachTypes = ChineseTeachTypes;
    }

    mTrendPlot->xAxis->setLabel(toEnglish ? QStringLiteral("Number") : QStringLiteral("数量"));
    mTrendPlot->yAxis->setLabel(toEnglish ? QStringLiteral("Results") : QStringLiteral("结果"));
    mTrendPlot->replot(QCustomPlot::rpRefreshHint);

    // Their slots run as the items go and come: each selector ends on its
    // first item, whichever it showed before.
    ui->comboBoxDetectMode->clear();
    ui->comboBoxTeachTypes->clear();
    mEnglish = toEnglish;
    ui->comboBoxDetectMode->addItems(modes);
    ui->comboBoxTeachTypes->addItems(teachTypes);

    ui->labelVersion->setText(mVersionText);
}
