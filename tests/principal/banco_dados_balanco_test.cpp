// The automatic stock counts of the maintenance window on a real database: the documents and items written
// for each choice, the date refusals and the general count's one-second shift.
#include "support/BancoAdmin.h"
#include "principal/uBancoDados.h"
#include <QDate>
#include <QString>
#include <QTime>
#include <exception>
#include <memory>

namespace {

class Balanco : public BancoAdmin {
protected:
    void Abre()
    {
        Executa("update EA set PRSALVARPOSICAO = 'N'");
        ASSERT_TRUE(Conectar());
        janela = std::make_unique<TfmBancoDados>();
    }
    void TearDown() override
    {
        janela.reset();
        BancoAdmin::TearDown();
    }
    void Locais(const QStringList& codigos)
    {
        Executa("delete from ACEC1401");
        for (const QString& c : codigos)
            Executa("insert into ACEC1401 (CODIGO, DESCRICAO) values ('" + c + "', 'L')");
    }
    int Itens(const QString& condicao)
    {
        return Valor("select count(*) from ACEM14IT where SERIE = 'AC' and " + condicao).toInt();
    }
    static QString Hoje() { return QDate::currentDate().toString("dd/MM/yy"); }
    std::unique_ptr<TfmBancoDados> janela;
};

TEST_F(Balanco, ZerarComBalancoEscreveUmItemPorLocal)
{
    Locais({"01", "02", "03"});
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE) values ('P1', 'X', 4)");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE) values ('P2', 'X', 5)");
    Abre();
    tela->AnswerQuestion("Zerar").AnswerText("").AnswerQuestion("Sim", "zerar quantidade").AnswerQuestion("Sim",
        "com balanço").AnswerText(Hoje()).AnswerText("");
    janela->btZerarComBalancoClick();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
    EXPECT_EQ(Itens("CODIGOPRODUTO = 'P1' and QUNATIDADEPRODUTO = 0"), 3);
    EXPECT_EQ(Itens("CODIGOPRODUTO = 'P2' and QUNATIDADEPRODUTO = 0"), 3);
    EXPECT_EQ(Itens("LECODIGO = '02'"), 2);
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where SERIE_DOC = 'AC' and OBSERVACAO_NF = 'Balanço Automático'")
                  .toInt(), 1);
}

TEST_F(Balanco, AtualMantemOuZeraONegativo)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE) values ('P1', 'X', -4)");
    Abre();
    tela->AnswerQuestion("Atual").AnswerText("P1").AnswerText(Hoje()).AnswerText("").AnswerQuestion("Manter");
    janela->btZerarComBalancoClick();
    EXPECT_EQ(Itens("CODIGOPRODUTO = 'P1' and QUNATIDADEPRODUTO = -4"), 1) << "kept as registered";
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Operação efetuada com sucesso!\nBalanço: ")));

    Executa("update ACEC1101 set ESTOQUE = -4 where CODIGO = 'P1'");
    tela->AnswerQuestion("Atual").AnswerText("P1").AnswerText(Hoje()).AnswerText("").AnswerQuestion("Zerar");
    janela->btZerarComBalancoClick();
    EXPECT_EQ(Itens("CODIGOPRODUTO = 'P1' and QUNATIDADEPRODUTO = 0"), 1);
}

TEST_F(Balanco, DatasRecusadasNaoEscrevemDocumento)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE) values ('P1', 'X', 1)");
    Abre();
    struct Caso {
        const char* opcao;
        QString data;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"Atual", "31/02/26", "Data informada inválida."},
        {"Atual", QDate::currentDate().addDays(1).toString("dd/MM/yy"),
         "Data do Balanço automático não deve ser maior que a data atual"},
        {"Zerar", QDate::currentDate().addDays(1).toString("dd/MM/yy"),
         "Data do Balanço automático não deve maior que a data atual"},
    };
    for (const Caso& c : casos) {
        tela->AnswerQuestion(c.opcao).AnswerText("");
        if (QString(c.opcao) == "Zerar")
            tela->AnswerQuestion("Sim").AnswerQuestion("Sim");
        tela->AnswerText(c.data);
        janela->btZerarComBalancoClick();
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem)) << c.opcao << " " << c.data.toStdString();
    }
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where SERIE_DOC = 'AC'").toInt(), 0);
}

TEST_F(Balanco, GeralPorLocalSomaOsLocaisUmSegundoDepois)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE) values ('P1', 'X', 0)");
    const QString ontem = QDate::currentDate().addDays(-1).toString("yyyy-MM-dd");
    int seq = 0;
    for (const auto& [local, qtd] : {std::pair{"01", 3}, std::pair{"02", 4}, std::pair{"", 50}})
        Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, DATA,"
                        " HORAMOVIMENTO, CODIGOPRODUTO, QUNATIDADEPRODUTO, LECODIGO) values ('000009', 'AC', '00000',"
                        " '00000', '01', %1, '%2', '%2 10:00:00', 'P1', %3, '%4')")
                    .arg(++seq).arg(ontem).arg(qtd).arg(local));
    Abre();
    const QTime antes = QTime::currentTime();
    tela->AnswerQuestion("Sim", "somar").AnswerText(QDate::currentDate().addDays(-1).toString("dd/MM/yy"));
    janela->BitBtn2Click();
    const QTime depois = QTime::currentTime();
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Operação efetuada com sucesso!\nBalanço: ")));
    const QString geral = "OBSERVACAO_PRODUTO = 'Soma dos Locais' and coalesce(LECODIGO, '') = ''";
    EXPECT_EQ(Itens(geral + " and QUNATIDADEPRODUTO = 7"), 1) << "the two location counts, not the general one";
    // the run's time plus one second
    const QTime hora = Valor("select cast(HORAMOVIMENTO as time) from ACEM14IT where " + geral).toTime();
    EXPECT_GE(hora, antes.addSecs(1).addMSecs(-antes.msec()));
    EXPECT_LE(hora, depois.addSecs(2));

    // a day without location counts: a header without items
    tela->AnswerQuestion("Sim", "somar").AnswerText(QDate::currentDate().addDays(-5).toString("dd/MM/yy"));
    janela->BitBtn2Click();
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Operação efetuada com sucesso!\nBalanço: ")));
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where OBSERVACAO_NF = 'Balanço - Soma p/ Local'").toInt(), 2);
    EXPECT_EQ(Itens("OBSERVACAO_PRODUTO = 'Soma dos Locais'"), 1);
}

} // namespace
