// SPDX-License-Identifier: MIT
#include "DemoSeed.h"

#include "PasswordHash.h"
#include "Storage.h"

#include <QBuffer>
#include <QColor>
#include <QDate>
#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace DemoSeed {
namespace {

// A small portrait-shaped JPEG, coloured per athlete so the card shows which one it is.
QByteArray demoPhoto(int index)
{
    QImage img(48, 64, QImage::Format_RGB32);
    img.fill(QColor::fromHsv((index * 37) % 360, 120, 220));
    QPainter p(&img);
    p.setBrush(QColor(60, 60, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(14, 10, 20, 22));
    p.drawRoundedRect(QRect(8, 36, 32, 28), 8, 8);
    p.end();
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPEG", 80);
    return out;
}

struct DemoAthlete
{
    const char16_t *name;
    const char16_t *belt;
    const char16_t *grau;
    const char16_t *sexo;
    const char16_t *anuidade;
    const char16_t *tipo;
};

// Two academies; grau 11-19 are Dan degrees, 21-29 Pon degrees, anything else Gub.
const DemoAthlete kAthletes[] = {
    {u"Ana Beatriz Souza", u"Preta", u"12", u"1", u"Permanente", u"ATLETA"},
    {u"Bruno Carvalho Lima", u"Vermelha", u"3", u"0", u"2024", u"ATLETA"},
    {u"Carla Mendes Rocha", u"Azul", u"5", u"1", u"2025", u"ATLETA"},
    {u"Diego Ferreira Alves", u"Preta", u"11", u"0", u"2025", u"ARBITRO"},
    {u"Eduarda Pinto Nunes", u"Verde", u"6", u"1", u"2023", u"ATLETA"},
    {u"Felipe Araújo Castro", u"Preta", u"21", u"0", u"2025", u"ATLETA"},
    {u"Gabriela Teixeira", u"Amarela", u"8", u"1", u"2025", u"ATLETA"},
    {u"Henrique Moura Dias", u"Branca", u"10", u"0", u"2025", u"ATLETA"},
    {u"Isabela Correia Ramos", u"Preta", u"13", u"1", u"Permanente", u"ATLETA"},
    {u"João Pedro Barbosa", u"Laranja", u"9", u"0", u"2024", u"ATLETA"},
    {u"Karina Lopes Vieira", u"Preta", u"22", u"1", u"2025", u"ATLETA"},
    {u"Lucas Martins Gomes", u"Roxa", u"4", u"0", u"2025", u"ATLETA"},
    {u"Mariana Ribeiro Cunha", u"Marrom", u"2", u"1", u"2025", u"ATLETA"},
    {u"Nicolas Azevedo Prado", u"Preta", u"14", u"0", u"2022", u"ATLETA"},
    {u"Olívia Santana Reis", u"Cinza", u"7", u"1", u"2025", u"ATLETA"},
    {u"Paulo Henrique Siqueira", u"Preta", u"15", u"0", u"2025", u"ARBITRO"},
    {u"Quésia Duarte Melo", u"Vermelha", u"1", u"1", u"2025", u"ATLETA"},
    {u"Rafael Tavares Costa", u"Preta", u"23", u"0", u"2024", u"ATLETA"},
    {u"Sofia Campos Freitas", u"Azul", u"5", u"1", u"2025", u"ATLETA"},
    {u"Thiago Monteiro Sales", u"Verde", u"6", u"0", u"2025", u"ATLETA"},
    {u"Úrsula Batista Lima", u"Amarela", u"8", u"1", u"2025", u"ATLETA"},
    {u"Vítor Nogueira Pires", u"Preta", u"19", u"0", u"Permanente", u"ATLETA"},
};

// CPF numbers with valid check digits, built from a serial so each athlete has his own.
QString demoCpf(int serial)
{
    int d[11];
    const QString base = u"%1"_s.arg(123456000 + serial * 7, 9, 10, QLatin1Char('0'));
    for (int i = 0; i < 9; ++i)
        d[i] = base.at(i).digitValue();
    for (int k = 9; k < 11; ++k) {
        int sum = 0;
        for (int i = 0; i < k; ++i)
            sum += d[i] * (k + 1 - i);
        const int r = (sum * 10) % 11;
        d[k] = r == 10 ? 0 : r;
    }
    QString s;
    for (int i = 0; i < 11; ++i) {
        s += QChar(u'0' + d[i]);
        if (i == 2 || i == 5)
            s += u'.';
        else if (i == 8)
            s += u'-';
    }
    return s;
}

} // namespace

bool load(Storage &storage, QString *error)
{
    if (!storage.isEmpty())
        return true; // an existing database keeps its data

    Academy a1;
    a1.nomeFantasia = u"Academia Tigre Dourado"_s;
    a1.telefone = u"(11) 3333-1001"_s;
    a1.eMail = u"contato@tigredourado.example"_s;
    a1.tipoAcademia = u"MATRIZ"_s;
    a1.ultimaAnuidade = u"2025"_s;
    a1.cpfCnpjNumero = u"12.345.678/0001-95"_s;
    a1.estadoId = u"1"_s;
    a1.webSite = u"tigredourado.example"_s;
    a1.latitude = u"-23.5505"_s;
    a1.longitude = u"-46.6333"_s;
    Academy a2 = a1;
    a2.nomeFantasia = u"Centro de Taekwondo Águia"_s;
    a2.telefone = u"(11) 3333-2002"_s;
    a2.eMail = u"secretaria@aguia.example"_s;
    a2.academiaVinculada = a1.nomeFantasia;
    a2.tipoAcademia = u"FILIAL"_s;
    a2.cpfCnpjNumero = u"98.765.432/0001-98"_s;
    a2.webSite = u"aguia.example"_s;
    a1.id = storage.saveAcademy(a1, PasswordHash::hash(u"academia123"_s));
    a2.id = storage.saveAcademy(a2, PasswordHash::hash(u"academia123"_s));
    if (!a1.id || !a2.id) {
        *error = u"não foi possível gravar as academias de demonstração"_s;
        return false;
    }

    int serial = 0;
    QList<qint64> athleteIds;
    for (const DemoAthlete &d : kAthletes) {
        ++serial;
        Athlete a;
        a.regZenta = u"ZQ%1"_s.arg(1000 + serial);
        a.numeroCpf = demoCpf(serial);
        a.dtNascto = u"%1/%2/%3"_s.arg(1 + serial % 28, 2, 10, QLatin1Char('0'))
                         .arg(1 + serial % 12, 2, 10, QLatin1Char('0'))
                         .arg(1980 + serial);
        // The app shows a dated annuity without its three-letter prefix ("ANU2025" → "2025").
        // The table's years are as of 2025; they move with the calendar, so the demo always
        // holds annuities of this year and overdue ones of earlier years.
        const QString anuidade = QString::fromUtf16(d.anuidade);
        const int year = QDate::currentDate().year() - (2025 - anuidade.toInt());
        a.anuidade = anuidade == u"Permanente" ? anuidade : u"ANU"_s + QString::number(year);
        a.nomeCompleto = QString::fromUtf16(d.name);
        a.corFaixa = QString::fromUtf16(d.belt);
        a.grau = QString::fromUtf16(d.grau);
        a.carencia = serial % 3 == 0 ? u"30 dias"_s : QString();
        a.academiaId = serial % 2 ? a1.id : a2.id;
        a.email = u"atleta%1@example.org"_s.arg(serial);
        a.foneNumber = u"(11) 9%1-%2"_s.arg(8000 + serial).arg(1000 + serial * 3);
        a.peso = QString::number(45 + serial * 2);
        a.sexo = QString::fromUtf16(d.sexo);
        a.estadoId = u"1"_s;
        a.ranking = QString::number(serial);
        a.inscricao = u"2025-%1"_s.arg(serial, 3, 10, QLatin1Char('0'));
        a.tipoAtleta = QString::fromUtf16(d.tipo);
        a.photo = demoPhoto(serial);
        const qint64 id = storage.saveAthlete(a, PasswordHash::hash(u"atleta123"_s));
        if (!id) {
            *error = u"não foi possível gravar os atletas de demonstração"_s;
            return false;
        }
        athleteIds << id;
    }

    QList<Top10Event> events;
    const char16_t *labels[]
        = {u"Copa Estadual de Kyorugui", u"Festival Infantil",    u"Open de Poomsae",
           u"Seletiva Estadual",         u"Exame de Faixa Preta", u"Curso de Arbitragem",
           u"Campeonato Regional",       u"Copa Tigre Dourado",   u"Torneio Águia",
           u"Encontro de Mestres"};
    for (int i = 0; i < 10; ++i)
        events.append(
            {QString::fromUtf16(labels[i]), u"federacao.example/eventos/%1"_s.arg(i + 1)});
    if (!storage.replaceTop10Events(events)) {
        *error = u"não foi possível gravar os eventos de demonstração"_s;
        return false;
    }
    return loadBeltTexts(storage, error) && loadCompetitions(storage, athleteIds, error);
}

} // namespace DemoSeed
