// Start-up to the first frame, resident memory, and processor time idle and animating, for one
// or more builds of the desktop program, measured the same way in one run on the display of the
// environment (a virtual X server without a window manager, say):
//
//   desktop_resources [--runs N] NAME=PROGRAM [NAME=PROGRAM ...]
//
// The first frame is there when the screen shows the cross-section's substrate green at a point
// of the panel; memory is the resident set a second later; processor time is user plus system
// time over five seconds, at start (nothing moves) and at 3 V on the drain (the electrons drift
// every 67 ms).
#include "app/unit1.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr QPoint StoredPlace{TForm1::Left, TForm1::Top}; // without a frame, the client's corner
constexpr QPoint Substrate{60, 250}; // client point on the cross-section's P substrate
constexpr QRgb SubstrateGreen = qRgb(83, 172, 146);
constexpr QPoint DrainUp{80, 15};

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

struct Sample {
    double firstFrameMs = 0;
    double residentMiB = 0;
    double idleCpuPercent = 0;
    double animatingCpuPercent = 0;
};

double residentMiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
        }
    }
    return 0;
}

// User plus system time so far, in seconds.
double cpuSeconds(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    stat.open(QIODevice::ReadOnly);
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // utime and stime are fields 14 and 15 of the line, 12 and 13 after the name.
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

double cpuPercentOver(qint64 pid, int milliseconds) {
    const double before = cpuSeconds(pid);
    QElapsedTimer clock;
    clock.start();
    QThread::msleep(static_cast<unsigned long>(milliseconds));
    return 100.0 * (cpuSeconds(pid) - before) / (static_cast<double>(clock.elapsed()) / 1000.0);
}

bool measure(const QString& program, Sample& sample) {
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    if (!process.waitForStarted(10000)) {
        return false;
    }
    // Without a window manager the client's top-left corner is the window's stored place, so
    // one pixel of the root window is read there, every millisecond, without any helper process
    // between two reads.
    const QPoint probe = StoredPlace + Substrate;
    while (clock.elapsed() < 20000) {
        const QImage pixel =
            QGuiApplication::primaryScreen()->grabWindow(0, probe.x(), probe.y(), 1, 1).toImage();
        if (pixel.pixel(0, 0) == SubstrateGreen) {
            break;
        }
        QThread::msleep(1);
    }
    sample.firstFrameMs = static_cast<double>(clock.elapsed());
    QThread::msleep(1000);
    const QString window = run("xdotool", {"search", "--onlyvisible", "--name", "MOSFET"})
                               .section(u'\n', 0, 0);
    sample.residentMiB = residentMiB(process.processId());
    sample.idleCpuPercent = cpuPercentOver(process.processId(), 5000);
    for (int i = 0; i < 3; ++i) {
        run("xdotool", {"mousemove", "--window", window, QString::number(DrainUp.x()),
                        QString::number(DrainUp.y()), "click", "1"});
        QThread::msleep(150);
    }
    QThread::msleep(500);
    sample.animatingCpuPercent = cpuPercentOver(process.processId(), 5000);
    process.terminate();
    process.waitForFinished(5000);
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    int runs = 5;
    if (arguments.size() >= 2 && arguments.first() == "--runs") {
        runs = arguments.at(1).toInt();
        arguments = arguments.mid(2);
    }
    std::printf("| Build | First frame (ms) | Resident memory (MiB) | CPU idle (%%) | CPU animating "
                "(%%) |\n|---|---|---|---|---|\n");
    // The builds take turns, run by run, so that all of them see the same load on a shared
    // machine.
    std::vector<std::vector<Sample>> samples(static_cast<std::size_t>(arguments.size()));
    for (int i = 0; i < runs; ++i) {
        for (qsizetype build = 0; build < arguments.size(); ++build) {
            Sample sample;
            if (!measure(arguments.at(build).section(u'=', 1), sample)) {
                std::fprintf(stderr, "cannot start %s\n", qPrintable(arguments.at(build)));
                return 1;
            }
            samples[static_cast<std::size_t>(build)].push_back(sample);
        }
    }
    for (qsizetype build = 0; build < arguments.size(); ++build) {
        const std::vector<Sample>& taken = samples[static_cast<std::size_t>(build)];
        const auto medianOf = [&taken](double Sample::*figure) {
            std::vector<double> values;
            for (const Sample& sample : taken) {
                values.push_back(sample.*figure);
            }
            return median(values);
        };
        std::printf("| %s | %.0f | %.1f | %.2f | %.2f |\n",
                    qPrintable(arguments.at(build).section(u'=', 0, 0)),
                    medianOf(&Sample::firstFrameMs), medianOf(&Sample::residentMiB),
                    medianOf(&Sample::idleCpuPercent), medianOf(&Sample::animatingCpuPercent));
    }
    return 0;
}
