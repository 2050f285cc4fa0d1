#pragma once

#include "tests/support/fake_port_list.h"

#include <QApplication>
#include <QtTest>

// QTEST_MAIN for tests that find the simulated sensor in the system's port
// list: enters the private port list before anything else runs (no thread
// and no application object may exist yet), then runs the test object under
// a QApplication like QTEST_MAIN does. Exits as a skip, or under CI=true as
// a failure, when the machine allows no private mount namespace.
#define OLV_PORT_TEST_MAIN(TestObject) \
    int main(int argc, char *argv[]) \
    { \
        if (int exitCode = 0; !olv::test::enterPrivatePortList(&exitCode)) \
            return exitCode; \
        QApplication app(argc, argv); \
        app.setAttribute(Qt::AA_Use96Dpi, true); \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&tc, argc, argv); \
    }
