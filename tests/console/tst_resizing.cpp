#include "console/dialog.h"

#include <QtTest>

#include <QRegularExpression>
#include <QResizeEvent>

// The window's contents follow its size: the top container's geometry is
// scaled from the built one on every resize, fonts step a point at a time.
class TestResizing : public QObject
{
    Q_OBJECT

private slots:
    void geometryFollowsTheWindow_data();
    void geometryFollowsTheWindow();
    void fontStepsEveryThirtiethEvent();
    void fontFollowsTheSmallerFactorAndTheLastCheck();
    void fontStopsAtOnePoint();
};

static QWidget *container(const Dialog &window)
{
    auto *widget = window.findChild<QWidget *>(QStringLiteral("layoutWidget"));
    if (!widget)
        qFatal("the main window has no layoutWidget");
    return widget;
}

void TestResizing::geometryFollowsTheWindow_data()
{
    QTest::addColumn<QList<QSize>>("sizes"); // the window takes each in turn
    QTest::addColumn<QRect>("geometry");     // of layoutWidget at the last

    QTest::newRow("shown at its built size") << QList<QSize>{} << QRect(10, 10, 991, 741);
    QTest::newRow("twice the size") << QList<QSize>{{2026, 1522}} << QRect(20, 20, 1982, 1482);
    QTest::newRow("one and a half") << QList<QSize>{{1520, 1142}} << QRect(15, 15, 1486, 1111);
    QTest::newRow("smaller") << QList<QSize>{{800, 600}} << QRect(7, 7, 782, 584);
    QTest::newRow("factors differ") << QList<QSize>{{1280, 1024}} << QRect(12, 13, 1252, 997);
    // Always from the built record, so no truncation carries over.
    QTest::newRow("back to the built size")
        << QList<QSize>{{1280, 1024}, {800, 600}, {1520, 1142}, {1013, 761}} << QRect(10, 10, 991, 741);
    QTest::newRow("through others to 1280 x 1024")
        << QList<QSize>{{800, 600}, {2026, 1522}, {1280, 1024}} << QRect(12, 13, 1252, 997);
}

void TestResizing::geometryFollowsTheWindow()
{
    QFETCH(QList<QSize>, sizes);
    QFETCH(QRect, geometry);

    Dialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QSize &size : sizes) {
        window.resize(size);
        QTRY_COMPARE(window.size(), size);
    }
    QCOMPARE(container(window)->geometry(), geometry);
}

// The font rule counts resize events, so these tests hand the window its
// events one by one: a window that is not shown gets none of its own.
struct Resizer
{
    Dialog window;

    // The window takes this size and gets `events` resize events for it.
    void resize(QSize size, int events)
    {
        const QSize old = window.size();
        window.resize(size);
        for (int i = 0; i < events; ++i) {
            QResizeEvent event(size, old);
            QCoreApplication::sendEvent(&window, &event);
        }
    }

    QFont font() const { return container(window)->font(); }
};

void TestResizing::fontStepsEveryThirtiethEvent()
{
    Resizer r;
    const QFont built = r.font();
    QCOMPARE(built.pointSize(), 9);

    // However large the change, the first 29 events leave the font alone.
    r.resize({2026, 1522}, 29);
    QCOMPARE(container(r.window)->geometry(), QRect(20, 20, 1982, 1482));
    QCOMPARE(r.font().pointSize(), 9);
    r.resize({2026, 1522}, 1);
    QCOMPARE(r.font().pointSize(), 10);
    // Only the size is the window's own: the rest still comes from the window.
    QCOMPARE(r.font().family(), built.family());
    QCOMPARE(r.font().bold(), built.bold());

    // The scale is now 2: staying there steps nothing.
    r.resize({2026, 1522}, 30);
    QCOMPARE(r.font().pointSize(), 10);

    // Back at the built size the geometry is as built at once, the font a
    // point smaller only at the 30th event.
    r.resize({1013, 761}, 29);
    QCOMPARE(container(r.window)->geometry(), QRect(10, 10, 991, 741));
    QCOMPARE(r.font().pointSize(), 10);
    r.resize({1013, 761}, 1);
    QCOMPARE(r.font().pointSize(), 9);
}

void TestResizing::fontFollowsTheSmallerFactorAndTheLastCheck()
{
    Resizer r;

    // Wider alone: the smaller factor stays 1.
    r.resize({2026, 761}, 30);
    QCOMPARE(r.font().pointSize(), 9);

    // A little larger (smaller factor 1.0092): within 0.02, no step, but the
    // check records the new scale...
    r.resize({1023, 768}, 30);
    QCOMPARE(r.font().pointSize(), 9);
    // ...so 1.0247 is 0.0155 from it and steps nothing either, where it
    // would have stepped from 1.
    r.resize({1038, 780}, 30);
    QCOMPARE(r.font().pointSize(), 9);

    // Smaller by more than 0.02 since the last check: one point down.
    r.resize({1013, 761}, 30);
    QCOMPARE(r.font().pointSize(), 8);
}

// Shrinking step after step ends at one point, where the font stays.
void TestResizing::fontStopsAtOnePoint()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QFont::setPointSize")));
    Resizer r;
    int width = 1013;
    for (int step = 0; step < 10; ++step) {
        width -= 30;
        r.resize({width, 761 * width / 1013}, 30);
    }
    QCOMPARE(r.font().pointSize(), 1);
}

QTEST_MAIN(TestResizing)

#include "tst_resizing.moc"
