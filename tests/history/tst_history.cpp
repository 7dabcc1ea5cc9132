// The history's stores: the local SQLite file (its schema steps, damaged and
// busy files, attempts left by a dead process, writers at once) and the
// shared PostgreSQL server, a real one started for the test; and the CSV and
// JSON forms that scripts read.

#include "historyserver.h"
#include "historystore.h"
#include "platform.h"
#include "postgresserver.h"

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <thread>

namespace {

HistoryRecord finishedRecord(const QString &serial, Outcome outcome = Outcome::Verified)
{
    HistoryRecord record;
    record.id = QUuid::createUuid();
    record.started = QDateTime::currentDateTimeUtc();
    record.finished = record.started.addSecs(12);
    record.station = "bench-1";
    record.user = "service";
    record.serial = serial;
    record.productType = 30;
    record.model = "T30";
    record.revisionBefore = "C2";
    record.outcome = outcome;
    record.writeExitCode = 0;
    record.writeMs = 8123;
    return record;
}

QStringList storedOutcomes(HistoryStore &store)
{
    QStringList outcomes;
    store.forEachRecord([&](const HistoryRecord &r) { outcomes << r.serial + ":" + outcomeText(r.outcome); }, nullptr);
    outcomes.sort();
    return outcomes;
}

// A file made by the schema steps up to version, with one record when the
// records table exists by then.
bool makeFile(const QString &path, int version)
{
    bool made = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "maker");
        db.setDatabaseName(path);
        QString problem;
        made = db.open() && HistoryStore::migrate(db, version, &problem);
        if (made && version >= 1)
            made = QSqlQuery(db).exec("INSERT INTO records (id, started, station, serial, outcome) VALUES "
                                      "('2f1c7e4e-8d1b-4a39-9a55-0c6d3e2a9b11', '2026-01-02T03:04:05.006Z', "
                                      "'bench-1', '3276358F3034', 'verified')");
        db.close();
    }
    QSqlDatabase::removeDatabase("maker");
    return made;
}

} // namespace

class TestHistory : public QObject {
    Q_OBJECT

private slots:
    void csvFields_data();
    void csvFields();
    void exportForms();
    void migrations_data();
    void migrations();
    void badFiles_data();
    void badFiles();
    void attemptsOfDeadProcessesAreInterrupted();
    void writersAtOnceLoseNothing();
    void conninfo_data();
    void conninfo();
    void serverGetsEveryRecordOnce();
    void serverRefusesUnknownUser();
};

void TestHistory::csvFields_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("plain") << "3276358F3034" << QByteArray("3276358F3034");
    QTest::newRow("empty") << "" << QByteArray("");
    QTest::newRow("comma") << "1-1.2, port 3" << QByteArray("\"1-1.2, port 3\"");
    QTest::newRow("quote") << "said \"no\"" << QByteArray("\"said \"\"no\"\"\"");
    QTest::newRow("line break") << "a\nb" << QByteArray("\"a\nb\"");
    QTest::newRow("formula =") << "=HYPERLINK(\"x\")" << QByteArray("\"'=HYPERLINK(\"\"x\"\")\"");
    QTest::newRow("formula +") << "+1" << QByteArray("\"'+1\"");
    QTest::newRow("formula -") << "-2" << QByteArray("\"'-2\"");
    QTest::newRow("formula @") << "@SUM(A1)" << QByteArray("\"'@SUM(A1)\"");
    QTest::newRow("tab first") << "\t=1" << QByteArray("\"'\t=1\"");
    QTest::newRow("non-ASCII") << "Zürich" << QByteArray("Z\xc3\xbcrich");
}

void TestHistory::csvFields()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, field);
    QCOMPARE(csvLine({"first", value, "last"}), "first," + field + ",last\r\n");
}

void TestHistory::exportForms()
{
    HistoryRecord record = finishedRecord("3276358F3034");
    record.lastError = "dfu-util: Error during download";
    const RecordSource source = [&record](const auto &write, QString *) {
        write(record);
        write(record);
        return true;
    };
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    QVERIFY(exportHistory(source, "csv", csv, nullptr));
    const QList<QByteArray> lines = csv.data().split('\n');
    QCOMPARE(lines.size(), 4); // header, two records, and the end of the last line
    QCOMPARE(lines.first(), historyFieldNames().join(',').toUtf8() + '\r');
    QVERIFY(lines.at(1).startsWith(record.id.toString(QUuid::WithoutBraces).toUtf8() + ","));

    QBuffer json;
    json.open(QIODevice::WriteOnly);
    QVERIFY(exportHistory(source, "json", json, nullptr));
    const QJsonArray array = QJsonDocument::fromJson(json.data()).array();
    QCOMPARE(array.size(), 2);
    const QJsonObject object = array.first().toObject();
    QCOMPARE(object.keys().size(), historyFieldNames().size());
    QCOMPARE(object["outcome"].toString(), QString("verified"));
    QCOMPARE(object["write_ms"].toInt(), 8123);
    QVERIFY(object["read_exit_code"].isNull());
    QCOMPARE(object["started"].toString(), record.started.toString(Qt::ISODateWithMs));
    QVERIFY(object["started"].toString().endsWith('Z'));

    QBuffer empty;
    empty.open(QIODevice::WriteOnly);
    QVERIFY(exportHistory([](const auto &, QString *) { return true; }, "json", empty, nullptr));
    QCOMPARE(QJsonDocument::fromJson(empty.data()).array().size(), 0);
}

void TestHistory::migrations_data()
{
    QTest::addColumn<int>("from");
    for (int version = 0; version <= HistoryStore::schemaVersion; ++version)
        QTest::addRow("from schema %d", version) << version;
}

// A file of every earlier schema is brought up to date with its records.
void TestHistory::migrations()
{
    QFETCH(int, from);
    QTemporaryDir folder;
    const QString path = folder.filePath("history.sqlite");
    QVERIFY(makeFile(path, from));
    HistoryStore store(path);
    QVERIFY2(store.open(), qPrintable(store.problem()));
    QVERIFY(store.add(finishedRecord("0A0B0C0D0E0F")));
    QStringList expected{"0A0B0C0D0E0F:verified"};
    if (from >= 1)
        expected.append("3276358F3034:verified");
    QCOMPARE(storedOutcomes(store), expected);
    {
        QSqlDatabase db = store.connection("check");
        QSqlQuery query(db);
        QVERIFY(query.exec("PRAGMA user_version") && query.next());
        QCOMPARE(query.value(0).toInt(), HistoryStore::schemaVersion);
        QVERIFY(query.exec("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'records_started'")
                && query.next());
        QCOMPARE(query.value(0).toInt(), 1);
    }
    QSqlDatabase::removeDatabase("check");
}

// Each file the tool cannot use as it is: what it does with it, and that it
// says so. Upgrades never depend on it.
void TestHistory::badFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("setAside");  // a new history is started beside the kept file
    QTest::addColumn<QString>("problem"); // while unavailable
    QTest::newRow("not a database") << "garbage" << true << "";
    QTest::newRow("damaged database") << "damaged" << true << "";
    QTest::newRow("a folder in its place") << "folder" << false << "unable to open";
    QTest::newRow("written by a newer tool") << "newer" << false << "newer version";
    QTest::newRow("locked by another program") << "locked" << false << "locked";
}

void TestHistory::badFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, setAside);
    QFETCH(QString, problem);
    QTemporaryDir folder;
    const QString path = folder.filePath("history.sqlite");
    QByteArray original;
    if (kind == "garbage") {
        original = QByteArray("this is not what the tool wrote\n").repeated(300);
    } else if (kind == "damaged") {
        QVERIFY(makeFile(path, HistoryStore::schemaVersion));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        original = file.readAll();
        // The header stays, the pages behind it are overwritten.
        original.replace(100, original.size() - 100, QByteArray(original.size() - 100, '\xa5'));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path + "/inside"));
    } else if (kind == "newer") {
        QVERIFY(makeFile(path, HistoryStore::schemaVersion));
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "newer");
        db.setDatabaseName(path);
        QVERIFY(db.open() && QSqlQuery(db).exec("PRAGMA user_version = 99"));
        db.close();
    }
    QSqlDatabase::removeDatabase("newer");
    if (!original.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(original) == original.size());
    }

    HistoryStore store(path);
    if (kind == "locked") {
        QVERIFY(store.open());
        QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
        holder.setDatabaseName(path);
        QVERIFY(holder.open());
        QSqlQuery hold(holder);
        QVERIFY(hold.exec("BEGIN EXCLUSIVE"));
        // The other program holds it past the busy timeout: the record is
        // not stored, and the history says why.
        QVERIFY(!store.add(finishedRecord("0A0B0C0D0E0F")));
        QVERIFY2(store.problem().contains(problem), qPrintable(store.problem()));
        QVERIFY(hold.exec("COMMIT"));
        holder.close();
        holder = QSqlDatabase();
        QSqlDatabase::removeDatabase("holder");
        QVERIFY(store.add(finishedRecord("0A0B0C0D0E0F")));
        QCOMPARE(store.problem(), QString());
        return;
    }
    QCOMPARE(store.open(), setAside);
    if (!setAside) {
        QVERIFY2(store.problem().contains(problem), qPrintable(store.problem()));
        QVERIFY(!store.add(finishedRecord("0A0B0C0D0E0F")));
        if (kind == "newer") { // left as it was
            QSqlDatabase db = store.connection("after");
            QSqlQuery query(db);
            QVERIFY(query.exec("PRAGMA user_version") && query.next());
            QCOMPARE(query.value(0).toInt(), 99);
        }
        QSqlDatabase::removeDatabase("after");
        return;
    }
    // The damaged file is kept byte for byte under a dated name; the new
    // history works.
    QCOMPARE(store.problem(), QString());
    QVERIFY(QFileInfo(store.setAside()).fileName().startsWith("history.sqlite.corrupt-"));
    QFile kept(store.setAside());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), original);
    QVERIFY(store.add(finishedRecord("0A0B0C0D0E0F")));
    QCOMPARE(storedOutcomes(store), QStringList{"0A0B0C0D0E0F:verified"});
}

// Only an attempt of this station whose process is gone is interrupted; a
// process that runs (this one) or another station keeps its own.
void TestHistory::attemptsOfDeadProcessesAreInterrupted()
{
    QTemporaryDir folder;
    HistoryStore store(folder.filePath("history.sqlite"));
    QVERIFY(store.open());
    QProcess ended;
    ended.start("true", QStringList());
    QVERIFY(ended.waitForFinished());
    const QString dead = processIdentity().section('/', 0, 0) + "/" + QString::number(ended.processId()) + "/1";
    const QString reusedNumber = processIdentity().section('/', 0, 1) + "/12345"; // same pid, another start time
    const QString otherBoot = "00000000-0000-0000-0000-000000000000/" + processIdentity().section('/', 1);
    const QList<std::tuple<QString, QString, QString>> attempts{
        {"AAAA00000001", "bench-1", dead},        {"AAAA00000002", "bench-1", processIdentity()},
        {"AAAA00000003", "bench-2", dead},        {"AAAA00000004", "bench-1", reusedNumber},
        {"AAAA00000005", "bench-1", otherBoot},   {"AAAA00000006", "bench-1", ""}};
    for (const auto &[serial, station, process] : attempts) {
        HistoryRecord record = finishedRecord(serial, Outcome::InProgress);
        record.finished = QDateTime();
        record.station = station;
        record.process = process;
        QVERIFY(store.add(record));
    }
    QVERIFY(store.add(finishedRecord("AAAA00000007", Outcome::Verified)));
    QCOMPARE(store.interruptAbandoned("bench-1"), 4);
    QCOMPARE(storedOutcomes(store),
             QStringList({"AAAA00000001:interrupted", "AAAA00000002:in progress", "AAAA00000003:in progress",
                          "AAAA00000004:interrupted", "AAAA00000005:interrupted", "AAAA00000006:interrupted",
                          "AAAA00000007:verified"}));
    QCOMPARE(store.unsentCount(), 5); // in progress is not sent
}

// Two writers at once (as two tools of one user): the busy timeout makes one
// wait for the other, no record is lost.
void TestHistory::writersAtOnceLoseNothing()
{
    QTemporaryDir folder;
    HistoryStore store(folder.filePath("history.sqlite"));
    QVERIFY(store.open());
    std::atomic<int> failed{0};
    const auto writer = [&store, &failed](const QString &prefix) {
        for (int i = 0; i < 150; ++i)
            failed += !store.add(finishedRecord(prefix + QString::number(i)));
    };
    std::thread first(writer, "A");
    std::thread second(writer, "B");
    first.join();
    second.join();
    QCOMPARE(failed.load(), 0);
    QCOMPARE(storedOutcomes(store).size(), 300);
}

void TestHistory::conninfo_data()
{
    QTest::addColumn<QString>("conninfo");
    QTest::addColumn<QString>("problem"); // part of it; empty: usable
    QTest::newRow("key and value") << "host=db.example port=5433 dbname=history" << "";
    QTest::newRow("URI") << "postgresql://service@db.example/history?sslmode=verify-full" << "";
    QTest::newRow("service file") << "service=velmora" << "";
    QTest::newRow("empty") << "  " << "empty";
    QTest::newRow("no value") << "host" << "missing \"=\" after \"host\"";
    QTest::newRow("unknown key") << "hots=db.example" << "invalid connection option \"hots\"";
    QTest::newRow("unclosed quote") << "host='db.example" << "unterminated quoted string";
    QTest::newRow("password") << "host=db.example password=secret" << "~/.pgpass";
    QTest::newRow("password in URI") << "postgresql://service:secret@db.example/history" << "~/.pgpass";
    QTest::newRow("semicolon") << "host=db.example application_name='a;b'" << "';'";
}

void TestHistory::conninfo()
{
    QFETCH(QString, conninfo);
    QFETCH(QString, problem);
    const ServerConninfo parsed = parseConninfo(conninfo);
    if (problem.isEmpty()) {
        QCOMPARE(parsed.problem, QString());
        QVERIFY(parsed.connectOptions.contains("connect_timeout=5"));
        QVERIFY(!parsed.connectOptions.contains("secret"));
    } else {
        QVERIFY2(parsed.problem.contains(problem), qPrintable(parsed.problem));
        QCOMPARE(parsed.connectOptions, QString());
    }
}

// Finished records reach the server once each: while it is away they wait,
// when it is back they arrive; one sent again counts once.
void TestHistory::serverGetsEveryRecordOnce()
{
    PostgresServer postgres;
    QVERIFY(postgres.ready);
    QVERIFY(postgres.start());
    QTemporaryDir folder;
    HistoryStore store(folder.filePath("history.sqlite"));
    QVERIFY(store.open());
    QList<HistoryRecord> records;
    for (const Outcome outcome : {Outcome::Verified, Outcome::Differs, Outcome::AlreadyCurrent}) {
        records << finishedRecord("C0FFEE00000" + QString::number(records.size()), outcome);
        QVERIFY(store.add(records.last()));
    }
    HistoryRecord running = finishedRecord("C0FFEE000009", Outcome::InProgress);
    QVERIFY(store.add(running));

    const ServerConninfo options = parseConninfo(postgres.conninfo());
    QVERIFY2(options.problem.isEmpty(), qPrintable(options.problem));
    HistoryServer sender(&store, options.connectOptions, 200);
    sender.start();
    QTRY_VERIFY_WITH_TIMEOUT(sender.state().tried && sender.state().waiting == 0, 20000);
    QVERIFY(sender.state().reachable);
    QCOMPARE(postgres.query("SELECT count(*) FROM velmora_upgrade_history"), QString("3"));

    QVERIFY(postgres.stop());
    records << finishedRecord("C0FFEE000004", Outcome::WriteFailed);
    QVERIFY(store.add(records.last()));
    running.outcome = Outcome::Verified;
    QVERIFY(store.update(running));
    records << running;
    sender.poke();
    QTRY_VERIFY_WITH_TIMEOUT(!sender.state().reachable && sender.state().waiting == 2, 20000);
    QVERIFY2(sender.state().problem.startsWith("unreachable"), qPrintable(sender.state().problem));

    // Back: everything waiting arrives; a record sent again (its "sent" mark
    // lost, as when the tool died between the server's commit and its own)
    // still counts once.
    QVERIFY(postgres.start());
    QVERIFY(store.update(records.first()));
    QTRY_VERIFY_WITH_TIMEOUT(sender.state().reachable && sender.state().waiting == 0, 20000);
    QCOMPARE(postgres.query("SELECT count(*), count(DISTINCT id) FROM velmora_upgrade_history"), QString("5|5"));
    QCOMPARE(postgres.query("SELECT outcome FROM velmora_upgrade_history WHERE serial = 'C0FFEE000009'"),
             QString("verified"));
    sender.stopSending();
    QVERIFY(sender.wait(20000));

    // And read back from the server as it was sent.
    QStringList serials;
    QString problem;
    QVERIFY2(HistoryServer::forEachRecord(options.connectOptions,
                                          [&serials, &records](const HistoryRecord &record) {
                                              serials << record.serial;
                                              for (const HistoryRecord &sent : records)
                                                  if (sent.id == record.id && sent.started != record.started)
                                                      serials << "started changed";
                                          },
                                          &problem),
             qPrintable(problem));
    serials.sort();
    QCOMPARE(serials, QStringList({"C0FFEE000000", "C0FFEE000001", "C0FFEE000002", "C0FFEE000004", "C0FFEE000009"}));
}

void TestHistory::serverRefusesUnknownUser()
{
    PostgresServer postgres;
    QVERIFY(postgres.ready);
    QVERIFY(postgres.start());
    QTemporaryDir folder;
    HistoryStore store(folder.filePath("history.sqlite"));
    QVERIFY(store.open());
    QVERIFY(store.add(finishedRecord("C0FFEE000000")));
    HistoryServer sender(&store, parseConninfo(postgres.conninfo("nobody_here")).connectOptions, 200);
    sender.start();
    QTRY_VERIFY_WITH_TIMEOUT(sender.state().tried, 20000);
    QVERIFY(!sender.state().reachable);
    QCOMPARE(sender.state().waiting, 1);
    QVERIFY2(sender.state().problem.startsWith("authentication failed"), qPrintable(sender.state().problem));
}

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
