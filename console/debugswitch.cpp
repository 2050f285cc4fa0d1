/*
 * Reads the configuration file's first line to decide whether debug mode was asked for, returning
 * 1 or 0.
 */
#include "console/debugswitch.h"

#include <QFile>

namespace olv {

int debugModeRequested(const QString &configPath)
{
    QFile file(configPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QList<QByteArray> parts = file.readLine().split(':');
    // Only the second part is checked: "a:b:debug" splits into three parts, and "b" gives 0.
    return parts.size() >= 2 && QString::fromUtf8(parts.at(1)).contains(QLatin1String("debug")) ? 1 : 0;
}

} // namespace olv
