// SPDX-License-Identifier: MIT
#include "FightFixture.h"
#include "FileExportService.h"
#include "HistoricoLutasManager.h"
#include "PlatformRecordStorage.h"
#include "QSettingsStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {
RegistroLuta entry(const QString &id, const QString &vencedor = {})
{
    RegistroLuta r;
    r.id = id;
    r.vencedor = vencedor;
    return r;
}

class FightHistoryTest : public FightFixture
{
protected:
    // One fight of one 1-second round, ended on points.
    void fight(const QString &blueName, const QString &redName, Button *scoring)
    {
        setup.iFNomeAtletaAzul()->setText(blueName);
        setup.iFNomeAtletaVermelho()->setText(redName);
        startFight(1, 1, 1);
        scoring->click();
        ticks(52);
        ASSERT_EQ(DialogProbe::dialogs().size(), 1);
        DialogProbe::dialogs().first()->buttonOk()->click();
        board.btBack()->click();
    }
};
} // namespace

// The history is written through the device's settings: a second run of the app, with a new
// settings store and manager over the same file, reads both fights, newest first, and the
// export writes them as a spreadsheet reads them, names that look like formulas defused.
TEST_F(FightHistoryTest, TheHistoryOutlivesARestartAndExportsAsCsv)
{
    QTemporaryDir dir(QCoreApplication::applicationDirPath() + u"/fight-history-XXXXXX"_s);
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(u"settings.ini"_s);
    {
        QSettingsStore deviceSettings(ini);
        PlatformRecordStorage deviceRecords;
        HistoricoLutasManager history;
        fight(u"Ana; \"Tigre\""_s, u"=1+1"_s, board.btAzulSoco());
        fight(u"Bruno"_s, u"Carla"_s, board.btVermelhoChuteMeio());
        ASSERT_EQ(history.historicoLutas.listaDeLutas.size(), 2);
    }
    QSettingsStore deviceSettings(ini);
    PlatformRecordStorage deviceRecords;
    HistoricoLutasManager history;
    const QList<RegistroLuta> &kept = history.historicoLutas.listaDeLutas;
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0].nomeAtletaAzul, u"Bruno"_s);
    EXPECT_EQ(kept[0].vencedor, u"Carla"_s);
    EXPECT_EQ(kept[0].rounds, u"Round 1: 0-2 Vermelho"_s);
    EXPECT_EQ(kept[1].nomeAtletaVermelho, u"=1+1"_s);
    EXPECT_EQ(kept[1].decisao, u"Vitória por pontos"_s);

    setup.btHistorico()->click();
    ASSERT_TRUE(setup.historicoVisivel());
    ASSERT_EQ(setup.historico().size(), 2);
    EXPECT_EQ(setup.historico()[0].toMap().value(u"placar"_s).toString(), u"0 x 2"_s);

    QtFileExportService exports(dir.path());
    setup.btExportarCsv()->click();
    const auto open = DialogProbe::dialogs();
    ASSERT_EQ(open.size(), 1);
    const QString text = DialogProbe::dialogText(open.first());
    ASSERT_TRUE(text.startsWith(u"Histórico exportado para:\n"_s)) << text.toStdString();
    QFile csv(text.mid(text.indexOf(u'\n') + 1));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << csv.fileName().toStdString();
    const QByteArray bytes = csv.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 4); // header, two fights, the empty rest after the last break
    EXPECT_EQ(lines[0],
              u"Data e hora;Regra;Azul;Vermelho;Pontos azul;Pontos vermelho;"
              u"Faltas azul;Faltas vermelho;Rounds;Vencedor;Decisão"_s);
    EXPECT_EQ(lines[1],
              kept[0].dataHora
                  + u";Livre (alterada);Bruno;Carla;0;2;0;0;Round 1: 0-2 Vermelho;"
                    u"Carla;Vitória por pontos"_s);
    EXPECT_EQ(lines[2],
              kept[1].dataHora
                  + u";Livre (alterada);\"Ana; \"\"Tigre\"\"\";'=1+1;1;0;0;0;"
                    u"Round 1: 1-0 Azul;\"Ana; \"\"Tigre\"\"\";"
                    u"Vitória por pontos"_s);
    EXPECT_TRUE(lines[3].isEmpty());

    // A second export the same minute goes to a new file; the first one stays as it was.
    qDeleteAll(DialogProbe::dialogs());
    setup.btExportarCsv()->click();
    ASSERT_EQ(DialogProbe::dialogs().size(), 1);
    const QString again = DialogProbe::dialogText(DialogProbe::dialogs().first());
    EXPECT_NE(again, text);
    csv.close();
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll(), bytes);
}

TEST_F(FightHistoryTest, OnlyTheLatestTwoHundredFightsAreKept)
{
    HistoricoLutasManager history;
    for (int i = 0; i < 205; ++i)
        history.UpdateProfileList(entry(QString::number(i), QString::number(i)));
    history.UpdateProfileList(entry(u" 204 "_s, u"again"_s)); // replaces, not adds
    const auto &kept = history.historicoLutas.listaDeLutas;
    ASSERT_EQ(kept.size(), 200);
    EXPECT_EQ(kept.first().vencedor, u"again"_s);
    EXPECT_EQ(kept[1].id, u"203"_s);
    EXPECT_EQ(kept.last().id, u"5"_s);
}

TEST_F(FightHistoryTest, ExportSaysWhenThereIsNothingOrNowhereToWrite)
{
    HistoricoLutasManager history;
    setup.btHistorico()->click();
    EXPECT_FALSE(setup.btExportarCsv()->isInteractable());
    setup.onButtonExportarCsvClicked();
    pressOk(u"O histórico de lutas está vazio."_s);
    history.UpdateProfileList(entry(u"1"_s));
    QtFileExportService exports(QCoreApplication::applicationDirPath() + u"/no/such/folder"_s);
    setup.onButtonExportarCsvClicked();
    pressOkStartingWith(u"Não foi possível exportar o histórico."_s);
}
