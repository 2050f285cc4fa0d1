/*
 * Checks the waveform window's generated form by setting it up on a bare widget and reading back
 * what setupUi built: the host's name, size, title and top layout, each named widget's class and
 * parent, where every widget and nested layout sits in the layout tree, selected fonts, and the
 * starting state of the LCD, the radio buttons and a spacer. Each test builds its own
 * PlotFormFixture, so no test sees another's widgets or changes. Data rows are keyed by object
 * name through the data tag.
 */
#include "forms/plotform.h"

#include <QtTest>

#include <QBoxLayout>
#include <QGridLayout>

// The waveform window's form set up on a plain widget, as the window's
// constructor does.
struct PlotFormFixture
{
    // Declared before form, so the window is built first and destroyed last; setupUi makes every
    // widget and layout a descendant of it, and they are deleted with it.
    QWidget window;
    PlotForm form;
    PlotFormFixture() { form.setupUi(&window); }

    // findChild searches the whole subtree, so widgets inside the group box and layouts nested
    // several levels deep are found by name. It returns null when nothing of type T has that name,
    // so callers that use the result directly rely on the name existing.
    template<typename T = QWidget>
    T *find(const QString &name) const { return window.findChild<T *>(name); }
};

class TestPlotForm : public QObject
{
    Q_OBJECT

private slots:
    void window();
    void widgets_data();
    void widgets();
    void layoutTree_data();
    void layoutTree();
    void fonts_data();
    void fonts();
    void initialState();
};

// Checks what setupUi sets on the host widget itself, and the stretch of the main column.
void TestPlotForm::window()
{
    PlotFormFixture f;
    QCOMPARE(f.window.objectName(), QStringLiteral("Plot"));
    QCOMPARE(f.window.size(), QSize(823, 682));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(f.window.layout()->objectName(), QStringLiteral("horizontalLayout_6"));

    const auto *column = f.find<QVBoxLayout>("verticalLayout_7");
    QCOMPARE(column->count(), 3);
    // The column's spare height is shared 10:4:1 between the raw-data plot, the row of two plots
    // and the group box.
    QCOMPARE(QList<int>({column->stretch(0), column->stretch(1), column->stretch(2)}), QList<int>({10, 4, 1}));

    // A host that already has a name keeps it: setupUi names the widget "Plot" only when its name
    // is empty.
    QWidget named;
    named.setObjectName("waveform");
    PlotForm form;
    form.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("waveform"));
}

void TestPlotForm::widgets_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parent");

    // The parent column is the parentWidget's name. A widget placed in a nested layout is parented
    // to the widget that owns the outer layout, here the group box, not to the layout.
    QTest::newRow("labelRawData") << "QCustomPlot" << "Plot";
    QTest::newRow("valuePlot") << "QCustomPlot" << "Plot";
    QTest::newRow("subpixelPlot") << "QCustomPlot" << "Plot";
    QTest::newRow("groupBox") << "QGroupBox" << "Plot";
    QTest::newRow("pushButton_raw_data") << "QPushButton" << "groupBox";
    QTest::newRow("pushButton_stop") << "QPushButton" << "groupBox";
    QTest::newRow("pushButton_back") << "QPushButton" << "groupBox";
    QTest::newRow("radioButton_NG") << "QRadioButton" << "groupBox";
    QTest::newRow("radioButton_OK") << "QRadioButton" << "groupBox";
    QTest::newRow("label_Measured_value") << "QLabel" << "groupBox";
    QTest::newRow("lcdnumber_Measured_value") << "QLCDNumber" << "groupBox";
    QTest::newRow("label_Measured_value_mm") << "QLabel" << "groupBox";
    QTest::newRow("label_Measured_value_2") << "QLabel" << "groupBox";
    QTest::newRow("labelSubpixel") << "QLabel" << "groupBox";
    QTest::newRow("labelValueMax") << "QLabel" << "groupBox";
    QTest::newRow("labelValueMin") << "QLabel" << "groupBox";
    QTest::newRow("label_measuring_range") << "QLabel" << "groupBox";
    QTest::newRow("label_Effective_spot_area") << "QLabel" << "groupBox";
    QTest::newRow("labelSubpixelMax") << "QLabel" << "groupBox";
    QTest::newRow("labelSubpixelMin") << "QLabel" << "groupBox";
    QTest::newRow("pushButtonReset") << "QPushButton" << "groupBox";
}

void TestPlotForm::widgets()
{
    QFETCH(QString, className);
    QFETCH(QString, parent);

    PlotFormFixture f;
    // findChildren rather than findChild, so a second object with the same name fails the size
    // check instead of going unnoticed.
    const QList<QWidget *> found = f.window.findChildren<QWidget *>(QString::fromUtf8(QTest::currentDataTag()));
    QCOMPARE(found.size(), 1);
    // metaObject reports the most derived class, so the widget must report exactly the listed
    // class, not just derive from it.
    QCOMPARE(QString::fromUtf8(found.first()->metaObject()->className()), className);
    QCOMPARE(found.first()->parentWidget()->objectName(), parent);
}

void TestPlotForm::layoutTree_data()
{
    // Each layout or widget with the layout it sits in and its place there.
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("index");

    QTest::newRow("verticalLayout_7") << "QVBoxLayout" << "horizontalLayout_6" << 0;
    QTest::newRow("labelRawData") << "QCustomPlot" << "verticalLayout_7" << 0;
    QTest::newRow("horizontalLayout_5") << "QHBoxLayout" << "verticalLayout_7" << 1;
    QTest::newRow("valuePlot") << "QCustomPlot" << "horizontalLayout_5" << 0;
    QTest::newRow("subpixelPlot") << "QCustomPlot" << "horizontalLayout_5" << 1;
    QTest::newRow("groupBox") << "QGroupBox" << "verticalLayout_7" << 2;
    QTest::newRow("horizontalLayout_4") << "QHBoxLayout" << "verticalLayout_6" << 0;
    QTest::newRow("horizontalLayout_3") << "QHBoxLayout" << "horizontalLayout_4" << 0;
    QTest::newRow("verticalLayout_5") << "QVBoxLayout" << "horizontalLayout_4" << 1;
    QTest::newRow("gridLayout") << "QGridLayout" << "horizontalLayout_3" << 0;
    QTest::newRow("verticalLayout_3") << "QVBoxLayout" << "horizontalLayout_3" << 1;
    QTest::newRow("verticalLayout") << "QVBoxLayout" << "horizontalLayout_3" << 2;
    QTest::newRow("pushButton_raw_data") << "QPushButton" << "gridLayout" << 0;
    QTest::newRow("pushButton_stop") << "QPushButton" << "gridLayout" << 1;
    QTest::newRow("pushButton_back") << "QPushButton" << "gridLayout" << 2;
    // For a QGridLayout, itemAt counts items in the order they were added, so these indices say
    // nothing about rows or columns.
    QTest::newRow("verticalLayout_4") << "QVBoxLayout" << "gridLayout" << 3;
    QTest::newRow("radioButton_NG") << "QRadioButton" << "verticalLayout_4" << 0;
    QTest::newRow("radioButton_OK") << "QRadioButton" << "verticalLayout_4" << 1;
    QTest::newRow("horizontalLayout") << "QHBoxLayout" << "verticalLayout_3" << 0;
    QTest::newRow("label_Measured_value") << "QLabel" << "horizontalLayout" << 0;
    QTest::newRow("lcdnumber_Measured_value") << "QLCDNumber" << "horizontalLayout" << 1;
    QTest::newRow("label_Measured_value_mm") << "QLabel" << "horizontalLayout" << 2;
    QTest::newRow("horizontalLayout_2") << "QHBoxLayout" << "verticalLayout_3" << 1;
    QTest::newRow("label_Measured_value_2") << "QLabel" << "horizontalLayout_2" << 0;
    QTest::newRow("labelSubpixel") << "QLabel" << "horizontalLayout_2" << 1;
    QTest::newRow("verticalLayout_2") << "QVBoxLayout" << "horizontalLayout_2" << 2;
    QTest::newRow("labelValueMax") << "QLabel" << "verticalLayout_2" << 0;
    QTest::newRow("labelValueMin") << "QLabel" << "verticalLayout_2" << 1;
    QTest::newRow("label_measuring_range") << "QLabel" << "verticalLayout" << 0;
    QTest::newRow("label_Effective_spot_area") << "QLabel" << "verticalLayout" << 1;
    QTest::newRow("labelSubpixelMax") << "QLabel" << "verticalLayout" << 2;
    QTest::newRow("labelSubpixelMin") << "QLabel" << "verticalLayout" << 3;
    // Index 1 because index 0 of verticalLayout_5 is the spacer checked in initialState.
    QTest::newRow("pushButtonReset") << "QPushButton" << "verticalLayout_5" << 1;
}

void TestPlotForm::layoutTree()
{
    QFETCH(QString, className);
    QFETCH(QString, layout);
    QFETCH(int, index);

    PlotFormFixture f;
    const QString name = QString::fromUtf8(QTest::currentDataTag());
    // Looked up as QObject because the tag may name either a widget or a layout.
    QObject *object = f.find<QObject>(name);
    QVERIFY(object);
    QCOMPARE(QString::fromUtf8(object->metaObject()->className()), className);

    auto *container = f.find<QLayout>(layout);
    QVERIFY(container);
    QLayoutItem *item = container->itemAt(index);
    QVERIFY(item);
    // A layout item wraps either a widget or a nested layout, and a QLayout is its own item, so
    // layout() yields the layout object itself. A spacer gives null, which never equals a found
    // object.
    QObject *placed = item->widget() ? static_cast<QObject *>(item->widget()) : item->layout();
    QCOMPARE(placed, object);
}

void TestPlotForm::fonts_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("weight");

    // Weight is kept as an int so the expected and actual enum values compare as plain numbers.
    QTest::newRow("label_Measured_value") << "黑体" << 30 << int(QFont::Normal);
    QTest::newRow("label_Measured_value_2") << "黑体" << 30 << int(QFont::Normal);
    QTest::newRow("lcdnumber_Measured_value") << "Microsoft YaHei UI" << 9 << int(QFont::Normal);
    QTest::newRow("label_Measured_value_mm") << "Microsoft YaHei UI" << 30 << int(QFont::Normal);
    QTest::newRow("labelSubpixel") << QString() << 19 << int(QFont::Normal);
    QTest::newRow("label_measuring_range") << "Arial" << 12 << int(QFont::Bold);
    QTest::newRow("label_Effective_spot_area") << "Arial" << 12 << int(QFont::Bold);
}

void TestPlotForm::fonts()
{
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    QFETCH(int, weight);

    PlotFormFixture f;
    const QWidget *widget = f.find(QString::fromUtf8(QTest::currentDataTag()));
    // An empty family: the widget keeps the application's default family.
    QCOMPARE(widget->font().family(), family.isEmpty() ? QApplication::font().family() : family);
    // A font whose size was set in pixels would read -1 here.
    QCOMPARE(widget->font().pointSize(), pointSize);
    QCOMPARE(int(widget->font().weight()), weight);
}

void TestPlotForm::initialState()
{
    PlotFormFixture f;
    auto *lcd = f.find<QLCDNumber>("lcdnumber_Measured_value");
    QCOMPARE(lcd->digitCount(), 7);
    QVERIFY(lcd->styleSheet().isEmpty());

    auto *ng = f.find<QRadioButton>("radioButton_NG");
    auto *ok = f.find<QRadioButton>("radioButton_OK");
    QVERIFY(!ng->isChecked());
    QVERIFY(!ok->isChecked());
    // Checking NG after OK must clear OK. The two are auto-exclusive siblings in the group box, so
    // at most one stays checked.
    ok->setChecked(true);
    ng->setChecked(true);
    QVERIFY(!ok->isChecked());

    // Item 0 of the column that holds the reset button must be a spacer. Its vertical Expanding
    // policy and 68-pixel hint let it take the spare height above pushButtonReset.
    auto *spacer = f.find<QVBoxLayout>("verticalLayout_5")->itemAt(0)->spacerItem();
    QVERIFY(spacer);
    QCOMPARE(spacer->sizeHint(), QSize(20, 68));
    QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
}

// QTEST_MAIN creates the application object that widgets need before any test builds one.
QTEST_MAIN(TestPlotForm)
#include "tst_plotform.moc"
