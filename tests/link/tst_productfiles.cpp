/*
 * Checks the text written for each raw frame and each subpixel line, byte for byte, along with the
 * timestamp used as a file name and the creation of the product folder. Each test gets a fresh
 * temporary folder from init. It writes through appendFrameFile or appendSubpixelLine and then
 * reads the whole file back with contents. Both append functions return false when the file can't
 * be fully written, and repeated calls add to a file rather than replace it.
 */
#include "link/productfiles.h"
#include "link/rawframe.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QtTest>

using namespace olv;

// The product files byte for byte, as a reader of them gets them on this
// platform (text mode: a line ends in LF here).
class TestProductFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void frameFile_data();
    void frameFile();
    void framesOfOneSecondShareTheirFile();
    void subpixelLine();
    void stamp();
    void failuresAreReported_data();
    void failuresAreReported();
    void ensureProductDir();

private:
    QString path(const char *name) const { return mDir->filePath(QLatin1String(name)); }
    QByteArray contents(const char *name) const;

    // init recreates this before every test function, so files from one test never appear in the
    // next. The old folder is removed when the pointer is replaced.
    std::unique_ptr<QTemporaryDir> mDir;
};

void TestProductFiles::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
}

QByteArray TestProductFiles::contents(const char *name) const
{
    QFile file(path(name));
    // A missing file reads as the text "(no file)", so a failed write shows up plainly in the
    // comparison instead of as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

void TestProductFiles::frameFile_data()
{
    QTest::addColumn<float>("measureValue");
    QTest::addColumn<float>("subpixelPosition");
    QTest::addColumn<QList<double>>("samples");
    QTest::addColumn<QByteArray>("text");

    // The position gets five decimals and the value no trailing zeros. Then comes one line per
    // sample: its index, a space and the sample.
    QTest::newRow("three samples")
        << 12.345f << 1024.25f << QList<double>{100, -5, 3000}
        << QByteArray("subpixel_position:1024.25000\nmeasure_value:12.345\n0 100\n1 -5\n2 3000\n");
    QTest::newRow("no samples: the two header lines")
        << 0.0f << 1.5f << QList<double>{} << QByteArray("subpixel_position:1.50000\nmeasure_value:0\n");
    QTest::newRow("-1 um") << -0.001f << 0.0f << QList<double>{} << QByteArray("subpixel_position:0.00000\nmeasure_value:-0.001\n");
    QTest::newRow("no trailing zeros") << 12.3f << 2.0f << QList<double>{} << QByteArray("subpixel_position:2.00000\nmeasure_value:12.3\n");
    QTest::newRow("-0.5") << -0.5f << 1.0f << QList<double>{} << QByteArray("subpixel_position:1.00000\nmeasure_value:-0.5\n");
    QTest::newRow("extremes of the sensor's value")
        << -32.768f << 2547.99f << QList<double>{-32768, 32767}
        << QByteArray("subpixel_position:2547.98999\nmeasure_value:-32.768\n0 -32768\n1 32767\n");
    // The position passes through single precision before printing, so 1234.56789f prints as
    // 1234.56787 and 2547.99f above prints as 2547.98999.
    QTest::newRow("position rounded from single precision")
        << 32.767f << 1234.56789f << QList<double>{} << QByteArray("subpixel_position:1234.56787\nmeasure_value:32.767\n");
}

void TestProductFiles::frameFile()
{
    QFETCH(float, measureValue);
    QFETCH(float, subpixelPosition);
    QFETCH(QList<double>, samples);
    QFETCH(QByteArray, text);

    QVERIFY(appendFrameFile(path("frame.txt"), RawFrame{measureValue, subpixelPosition, samples}));
    QCOMPARE(contents("frame.txt"), text);
}

void TestProductFiles::framesOfOneSecondShareTheirFile()
{
    // The second call appends after the first frame, so a file named by one second's stamp
    // collects every frame of that second.
    QVERIFY(appendFrameFile(path("2026.01.31.09.05.07.txt"), RawFrame{1.5f, 10.0f, {7}}));
    QVERIFY(appendFrameFile(path("2026.01.31.09.05.07.txt"), RawFrame{-2.0f, 11.0f, {}}));
    QCOMPARE(contents("2026.01.31.09.05.07.txt"),
             QByteArray("subpixel_position:10.00000\nmeasure_value:1.5\n0 7\n"
                        "subpixel_position:11.00000\nmeasure_value:-2\n"));
}

void TestProductFiles::subpixelLine()
{
    // Each line holds the stamp, a space, "subpixel:" and the position with five decimals.
    QVERIFY(appendSubpixelLine(path("subpixel.txt"), QStringLiteral("2026.01.31.09.05.07"), 1024.25f));
    QVERIFY(appendSubpixelLine(path("subpixel.txt"), QStringLiteral("2026.01.31.09.05.08"), -3.0f));
    QCOMPARE(contents("subpixel.txt"),
             QByteArray("2026.01.31.09.05.07 subpixel:1024.25000\n2026.01.31.09.05.08 subpixel:-3.00000\n"));
}

void TestProductFiles::stamp()
{
    // Milliseconds are dropped, not rounded: 09:05:07.999 still stamps as 07. Every field is
    // zero-padded and hours run from 00 to 23.
    QCOMPARE(productStamp(QDateTime(QDate(2026, 1, 31), QTime(9, 5, 7, 999))), QStringLiteral("2026.01.31.09.05.07"));
    QCOMPARE(productStamp(QDateTime(QDate(2026, 12, 1), QTime(21, 0, 0))), QStringLiteral("2026.12.01.21.00.00"));
}

// Neither file counts as written unless all of it reached the disk.
void TestProductFiles::failuresAreReported_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("its folder missing") << QStringLiteral("missing/file.txt");
    // The temporary folder itself, which can't be opened as a file to append to.
    QTest::newRow("a folder in its place") << QStringLiteral(".");
    // /dev/full opens, but every write to it fails, so this row checks that a write error alone
    // also makes the append return false.
    QTest::newRow("a full disk") << QStringLiteral("/dev/full");
}

void TestProductFiles::failuresAreReported()
{
    QFETCH(QString, where);
    // Absolute rows are used as given and skipped where the device doesn't exist. Relative rows
    // are resolved under the temporary folder.
    if (where.startsWith(u'/') && !QFileInfo::exists(where))
        QSKIP("no /dev/full here");
    const QString file = where.startsWith(u'/') ? where : mDir->filePath(where);
    QVERIFY(!appendFrameFile(file, RawFrame{1.0f, 2.0f, {3, 4}}));
    QVERIFY(!appendSubpixelLine(file, QStringLiteral("2026.01.31.09.05.07"), 2.0f));
}

void TestProductFiles::ensureProductDir()
{
    const QString deep = mDir->filePath(QStringLiteral("a/b/Product data"));
    QCOMPARE(olv::ensureProductDir(deep), deep);
    QVERIFY(QFileInfo(deep).isDir());
    // A second call on a folder that already exists returns the same path.
    QCOMPARE(olv::ensureProductDir(deep), deep); // there already

    // A file of that name stays a file; the files in it then fail to open.
    QFile(path("Product data")).open(QIODevice::WriteOnly);
    // The path comes back even though a plain file stands there, so the return value does not show
    // the folder is usable. Only the append below fails.
    QCOMPARE(olv::ensureProductDir(path("Product data")), path("Product data"));
    QVERIFY(QFileInfo(path("Product data")).isFile());
    QVERIFY(!appendSubpixelLine(path("Product data") + QStringLiteral("/subpixel.txt"), QStringLiteral("x"), 1.0f));
}

QTEST_APPLESS_MAIN(TestProductFiles)
#include "tst_productfiles.moc"
