/*
 * Pins the byte layouts of the sensor protocol: request payloads built by the payload helpers, two
 * fixed byte sequences, and the 52-byte parameter record decoded field by field, round-tripped and
 * partly overwritten. It also covers the decoders for measurement, optic-axis, firmware-text and
 * max/min replies. Expected bytes are written as hex strings. Each test is self-contained and
 * builds its input inline.
 */
#include "link/catalogue.h"
#include "link/records.h"
#include "link/replies.h"
#include "tests/support/hex.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace olv;

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void payloads_data();
    void payloads();
    void epsSkipUnits_data();
    void epsSkipUnits();
    void bareSequences();

    void sensorParaFields();
    void sensorParaRoundTrip();
    void sensorParaOverwriteStart_data();
    void sensorParaOverwriteStart();
    void measureResult();

    void axisReport_data();
    void axisReport();
    void swInfoText_data();
    void swInfoText();
    void sensorMaxmin_data();
    void sensorMaxmin();
};

void TestCatalogue::payloads_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("expected");

    // A bare request is just its command byte.
    QTest::newRow("ParaReq") << payload::bare(ParaReq) << hex("02");
    QTest::newRow("ValueReq") << payload::bare(ValueReq) << hex("0D");
    QTest::newRow("SwInfoReq") << payload::bare(SwInfoReq) << hex("14");
    QTest::newRow("MaxminReset") << payload::bare(MaxminReset) << hex("20");
    QTest::newRow("DetectSet") << payload::detectSet(4, 1, 2, 3) << hex("03 04 01 02 03");
    // Multi-byte integers go out big-endian: 300 is 0x012C and is sent as 01 2C.
    QTest::newRow("SpeedSet 300, big-endian") << payload::speedSet(300) << hex("04 01 2C");
    QTest::newRow("SpeedSet 100") << payload::speedSet(100) << hex("04 00 64");
    QTest::newRow("SensitiveSet") << payload::sensitiveSet(50, 10) << hex("05 32 0A");
    // Floats go out as little-endian single precision: 1.5f is 0x3FC00000 and is sent as 00 00 C0
    // 3F.
    QTest::newRow("HighLowSet, little-endian floats") << payload::highLowSet(1.5f, -0.25f)
                                                      << hex("06 00 00 C0 3F 00 00 80 BE");
    QTest::newRow("AllowanceSet") << payload::allowanceSet(0.1f) << hex("08 CD CC CC 3D");
    QTest::newRow("PrevalSet 0 cancels zeroing") << payload::prevalSet(0.0f) << hex("09 00 00 00 00");
    QTest::newRow("AnalogSet current") << payload::analogSet(1) << hex("0A 01");
    QTest::newRow("AxisCalibMode leave") << payload::axisCalibMode(false) << hex("0F 00");
    QTest::newRow("AxisCalibMode enter") << payload::axisCalibMode(true) << hex("0F 01");
    QTest::newRow("MaxminAutoReset checked") << payload::maxminAutoReset(true) << hex("21 01");
    QTest::newRow("MaxminAutoReset unchecked") << payload::maxminAutoReset(false) << hex("21 00");
    // 115200 is 0x0001C200, spread over four big-endian bytes.
    QTest::newRow("BaudSet 115200, big-endian") << payload::baudSet(115200) << hex("26 00 01 C2 00");
    QTest::newRow("BaudSet 2250000") << payload::baudSet(2250000) << hex("26 00 22 55 10");
    QTest::newRow("SlaveAddrSet") << payload::slaveAddrSet(17) << hex("32 11");
    QTest::newRow("SmudgeSet, third byte zero") << payload::smudgeSet(80) << hex("34 50 00");
    // The skip size goes last, as four big-endian bytes in units of 0.0001 mm: 0.5 gives 5000,
    // which is 0x1388.
    QTest::newRow("EpsSet 0.5 mm") << payload::epsSet(3, 1, 2, 0, 0.5f) << hex("36 03 01 02 00 00 00 13 88");
    QTest::newRow("EpsSet 0.009 mm truncates to 89") << payload::epsSet(0, 0, 0, 1, 0.009f)
                                                     << hex("36 00 00 00 01 00 00 00 59");
}

void TestCatalogue::payloads()
{
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, expected);
    QCOMPARE(spaced(payload), spaced(expected));
}

void TestCatalogue::epsSkipUnits_data()
{
    QTest::addColumn<float>("skipSize");
    QTest::addColumn<int>("units");

    // The conversion multiplies by 10000 and truncates toward zero. 0.009f is stored a little
    // under 0.009, so the product lands just under 90 and becomes 89.
    QTest::newRow("0.009, single precision") << 0.009f << 89;
    QTest::newRow("0.001") << 0.001f << 10;
    QTest::newRow("0.5") << 0.5f << 5000;
    QTest::newRow("12 mm, the editor's top") << 12.0f << 120000;
    QTest::newRow("negative truncates toward zero") << -0.009f << -89;
    // NaN gives 0, and values past the int range clamp to its ends: 1e9 × 10000 is far beyond
    // 2147483647.
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << 0;
    QTest::newRow("beyond 32 bits") << 1e9f << std::numeric_limits<int>::max();
    QTest::newRow("beyond 32 bits, negative") << -1e9f << std::numeric_limits<int>::min();
}

void TestCatalogue::epsSkipUnits()
{
    QFETCH(float, skipSize);
    QFETCH(int, units);
    QCOMPARE(payload::epsSkipUnits(skipSize), units);
}

void TestCatalogue::bareSequences()
{
    // These two are compared as whole fixed sequences rather than built from a command byte.
    QCOMPARE(spaced(RawDataReq), spaced(hex("DA FF 01 28 02 65")));
    QCOMPARE(spaced(FwUpdateReq), spaced(hex("CD AB BB 67 BE 01")));
}

// A record whose every field holds a distinct value.
static const char *const paraFixture =
    "01 32 0A 04 01 02 03 EE"      // analogOut .. edge2, reserved7
    "2C 01 10 00 F0 0A EF EF"      // speed 300, spotStart 16, spotEnd 2800, reserved14
    "00 00 C0 3F 00 00 80 BE"      // high 1.5, low -0.25
    "00 00 20 40 CD CC CC 3D"      // preValue 2.5, allowance 0.1
    "11 22 33 44 55 66 77 88"      // reserved32
    "07 64 03 01 02 01 99 AA"      // slaveAddr .. epsHold, reserved46
    "00 00 00 3F";                 // epsSkipSize 0.5

void TestCatalogue::sensorParaFields()
{
    // Each field is checked on its own, so a shifted offset shows up as one wrong value. Inside
    // the record, numbers are little-endian: speed is bytes 8–9, 2C 01, which gives 300. The
    // SpeedSet payload sends the same value big-endian.
    const SensorPara p = SensorPara::fromBytes(hex(paraFixture));
    QCOMPARE(p.analogOut, 1);
    QCOMPARE(p.judgeLevel, 50);
    QCOMPARE(p.judgeFilter, 10);
    QCOMPARE(p.detectMode, 4);
    QCOMPARE(p.detectDirect, 1);
    QCOMPARE(p.edge1, 2);
    QCOMPARE(p.edge2, 3);
    QCOMPARE(p.speed, 300);
    QCOMPARE(p.spotStart, 16);
    QCOMPARE(p.spotEnd, 2800);
    QCOMPARE(p.high, 1.5f);
    QCOMPARE(p.low, -0.25f);
    QCOMPARE(p.preValue, 2.5f);
    QCOMPARE(p.allowance, 0.1f);
    QCOMPARE(p.slaveAddr, 7);
    QCOMPARE(p.smudgeLevel, 100);
    QCOMPARE(p.epsDelayCount, 3);
    QCOMPARE(p.epsSkipDirect, 1);
    QCOMPARE(p.epsType, 2);
    QCOMPARE(p.epsHold, 1);
    QCOMPARE(p.epsSkipSize, 0.5f);
}

void TestCatalogue::sensorParaRoundTrip()
{
    QCOMPARE(spaced(SensorPara::fromBytes(hex(paraFixture)).toBytes()), spaced(hex(paraFixture)));
    // A default record encodes as Size zero bytes.
    QCOMPARE(SensorPara().toBytes(), QByteArray(SensorPara::Size, '\0'));
    // Too short: the missing bytes read as zero. Too long: the excess is ignored.
    QCOMPARE(SensorPara::fromBytes(hex("00 00 00 00 00 00 00 00 2C")).speed, 44);
    // The two trailing FF bytes are dropped, so toBytes returns exactly the fixture.
    QCOMPARE(SensorPara::fromBytes(hex(paraFixture) + hex("FF FF")).toBytes(), hex(paraFixture));
}

void TestCatalogue::sensorParaOverwriteStart_data()
{
    QTest::addColumn<int>("received");
    QTest::newRow("40 bytes") << 40;
    QTest::newRow("nothing") << 0;
    QTest::newRow("whole record") << 52;
    QTest::newRow("longer than the record") << 60;
}

void TestCatalogue::sensorParaOverwriteStart()
{
    QFETCH(int, received);
    SensorPara p = SensorPara::fromBytes(hex(paraFixture));
    // 0x5A appears nowhere in the fixture, so every replaced byte shows in the comparison.
    const QByteArray incoming(received, char(0x5A));

    p.overwriteStart(incoming);

    // Only the first min(received, Size) bytes change. 40 replaces bytes 0–39 and keeps 40–51, 60
    // stops at 52, and 0 leaves the record as it was.
    const int replaced = qMin(received, SensorPara::Size);
    const QByteArray expected = incoming.left(replaced) + hex(paraFixture).mid(replaced);
    QCOMPARE(spaced(p.toBytes()), spaced(expected));
}

void TestCatalogue::measureResult()
{
    const QByteArray bytes = hex("05 01 02 03 00 00 C0 3F");
    const MeasureResult r = MeasureResult::fromBytes(bytes);
    // Bytes 1–3 carry no named field but must come back unchanged from toBytes.
    QCOMPARE(r.kind, 5);
    QCOMPARE(r.value, 1.5f);
    QCOMPARE(spaced(r.toBytes()), spaced(bytes));
}

void TestCatalogue::axisReport_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("translatable");
    QTest::addColumn<bool>("registerAllowed");

    // Known codes 1, 2, 3 and 5 map to state code − 1 with a translatable message, and only code 3
    // allows registering. Any other code, such as 0, 4 or 255, falls to state 3 with a dash line
    // and no translation.
    QTest::newRow("1 toward Top") << 1 << 0 << "光轴偏向Top！" << true << false;
    QTest::newRow("2 toward Bottom") << 2 << 1 << "光轴偏向Bottom！" << true << false;
    QTest::newRow("3 centred") << 3 << 2 << "光轴已居中！" << true << true;
    QTest::newRow("5 spot too small") << 5 << 4 << "有效光斑太小！" << true << false;
    QTest::newRow("4 unknown") << 4 << 3 << "--------------" << false << false;
    QTest::newRow("0 unknown") << 0 << 3 << "--------------" << false << false;
    QTest::newRow("255 unknown") << 255 << 3 << "--------------" << false << false;
}

void TestCatalogue::axisReport()
{
    QFETCH(int, code);
    QFETCH(int, state);
    QFETCH(QString, text);
    QFETCH(bool, translatable);
    QFETCH(bool, registerAllowed);

    const AxisReport r = olv::axisReport(quint8(code));
    QCOMPARE(r.state, state);
    QCOMPARE(QString::fromUtf8(r.text), text);
    QCOMPARE(r.translatable, translatable);
    QCOMPARE(r.registerAllowed(), registerAllowed);
}

void TestCatalogue::swInfoText_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("text");

    // The text ends at the first NUL or at the payload's end and is decoded as UTF-8. An empty
    // payload or a leading NUL gives an empty string.
    QTest::newRow("ended by NUL, zeros behind") << QByteArray("V2.0.3\0\0\0", 9) << "V2.0.3";
    QTest::newRow("bytes after the NUL are ignored") << QByteArray("A1\0junk", 7) << "A1";
    QTest::newRow("no NUL: up to the payload's end") << QByteArray("FW-9") << "FW-9";
    QTest::newRow("UTF-8") << QByteArray("固件1.2\0", 10) << "固件1.2";
    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("NUL first") << QByteArray("\0abc", 4) << "";
}

void TestCatalogue::swInfoText()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, text);
    QCOMPARE(olv::swInfoText(payload), text);
}

void TestCatalogue::sensorMaxmin_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<float>("max");
    QTest::addColumn<float>("min");

    QTest::newRow("1.5 and -0.25") << hex("00 00 C0 3F 00 00 80 BE") << 1.5f << -0.25f;
    // Four bytes fill max only; min reads as zero, as the short parameter record does.
    QTest::newRow("short payload reads zeros") << hex("00 00 C0 3F") << 1.5f << 0.0f;
}

void TestCatalogue::sensorMaxmin()
{
    QFETCH(QByteArray, payload);
    QFETCH(float, max);
    QFETCH(float, min);
    const SensorMaxmin m = olv::sensorMaxmin(payload);
    QCOMPARE(m.max, max);
    QCOMPARE(m.min, min);
}

// No application object is created; these tests call only the encoders and decoders.
QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
