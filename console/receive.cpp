// Frames both ways: the one sender every command goes through, the host's
// acknowledgement, the receive path, and the replies that the window shows
// on its connection panel, the optical-axis page and the peak/valley group.

#include "console/dialog.h"

#include "forms/dialogform.h"
#include "link/frame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QTextStream>
#include <QTimer>

void Dialog::sendFrame(const QByteArray &payload, bool track)
{
    // With the port closed nothing is written, tracked or counted: the next
    // frame after opening carries the number this one would have had. A lost
    // port counts as closed from the moment it is let go, though the window
    // shows it open until the operator has read the loss box.
    if (!mPortOpen || !mSerialPort.isOpen())
        return;
    const QByteArray frame = olv::frame::build(mSeq, payload, mChecksum16);
    mSerialPort.write(frame);
    if (track)
        mPendingList.addPendingFrame(frame);
    ++mSeq;
}

void Dialog::sendHostAck(quint16 seq)
{
    if (mPortOpen && mSerialPort.isOpen())
        mSerialPort.write(olv::frame::hostAck(seq, mChecksum16));
}

void Dialog::on_checkBoxCheckSum16_stateChanged(int state)
{
    mChecksum16 = state != 0;
}

void Dialog::on_SerialPort_readyRead()
{
    if (!mPortOpen || mReadingPort)
        return;
    {
        const QScopedValueRollback reading(mReadingPort, true);
        const QByteArray chunk = mSerialPort.readAll();
        if (m_getRawdata_flag) {
            receiveRawData(chunk);
        } else {
            if (mDebug)
                appendToValueFile(QStringLiteral("serial port data:") + QString::fromLatin1(chunk.toHex()) + u'\n');
            mScanner.receive(chunk, mChecksum16,
                             [this](const olv::ReceivedFrame &frame) { dispatchReply(frame, mPendingList); });
        }
    }
    // The port announces new bytes only while this handler is not running:
    // what came while it waited inside (the request at the end of a raw frame
    // waits 300 ms) would otherwise lie unread until more bytes come.
    if (mSerialPort.bytesAvailable() > 0) {
        QTimer::singleShot(0, this, [this] {
            if (mSerialPort.bytesAvailable() > 0)
                on_SerialPort_readyRead();
        });
    }
}

// Debug mode keeps what arrives (and what is shown) in value.txt beside the
// program. A file that cannot be opened is skipped.
void Dialog::appendToValueFile(const QString &text) const
{
    QFile file(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("value.txt")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    QTextStream(&file) << text;
}

void Dialog::showAxisState(const olv::AxisReport &report)
{
    ui->InfoValue->setText(report.translatable ? tr(report.text) : QString::fromLatin1(report.text));
    ui->InfoBtn->setVisible(report.registerAllowed());
}

void Dialog::showSwInfo()
{
    ui->labelVersion->setText(mVersionText + u'/' + mSwInfo);
}

void Dialog::sensorMaxminUpdata(const olv::SensorMaxmin &maxmin)
{
    ui->labelMaxValue->setText(QStringLiteral("Max:%1").arg(double(maxmin.max), 0, 'f', 3));
    ui->labelMinValue->setText(QStringLiteral("Min:%1").arg(double(maxmin.min), 0, 'f', 3));
}

// A tracked command went unanswered to the limit. The entry has left the
// list already, so whatever runs while the box is open finds it consistent.
void Dialog::showGiveUp(const char *failText)
{
    if (*failText)
        QMessageBox::information(this, tr("错误提示"), tr(failText));
}
