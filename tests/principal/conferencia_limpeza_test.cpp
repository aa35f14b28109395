// The optimiser's cleaning of a period, read from the rows it leaves: each kind removes only its own rows of
// the period, writes its audit row, and a "Não" leaves everything.
#include "principal_fixture.h"
#include "principal/uBancoDados.h"
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace {

class ConferenciaLimpeza : public PrincipalTeste {
protected:
    void SetUp() override
    {
        PrincipalTeste::SetUp();
        // March 2024 is the period; each kind has one row inside it and one after it
        for (const char* p : {"P1|2024-03-10|S", "P2|2024-04-02|S", "P3|2024-03-12|N"}) {
            const QStringList c = QString(p).split('|');
            Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, DATA_EMISSAO, IMPRESSO_NF) values ('%1', '%2', '%3')")
                        .arg(c[0], c[1], c[2]));
        }
        // items: of P1 in the period, delivered and not; of P2 after it, delivered; of P3 in the period, delivered
        for (const char* i : {"P1|1|2024-03-10|E", "P1|2|2024-03-10|N", "P2|1|2024-04-02|E", "P3|1|2024-03-12|E"}) {
            const QStringList c = QString(i).split('|');
            Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, DATA_EMISSAO, VEITENTREGA) values ('%1', %2, '%3', '%4')")
                        .arg(c[0], c[1], c[2], c[3]));
        }
        Executa("insert into ACOC8001 (NUMERO_PEDIDO, DATA_EMISSAO) values (10, '2024-03-05')");
        Executa("insert into ACOC8001 (NUMERO_PEDIDO, DATA_EMISSAO) values (11, '2024-03-06')");   // no items
        Executa("insert into ACOC8001 (NUMERO_PEDIDO, DATA_EMISSAO) values (12, '2024-05-01')");
        Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ) values (10, 1)");
        Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ) values (12, 1)");
        Executa("insert into AVEC85LX (CODIGO, COD, NUMERO_PEDIDO, DATA_EMISSAO) values ('X1', 1, 'L1', '2024-03-20')");
        Executa("insert into AVEC85LX (CODIGO, COD, NUMERO_PEDIDO, DATA_EMISSAO) values ('X1', 2, 'L2', '2024-06-20')");
        for (const char* r : {"S00001|2024-03-15", "000002|2024-03-15", "S00003|2024-04-15"}) {
            const QStringList c = QString(r).split('|');
            Executa(QString("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, DATA_EMISSAO)"
                            " values ('00001', '%1', 1, '01', '%2')").arg(c[0], c[1]));
        }
        janela = std::make_unique<TfmBancoDados>();
    }
    void TearDown() override
    {
        janela.reset();
        PrincipalTeste::TearDown();
    }
    // `depois`: the answers to the kind's own questions, pairs of caption and text
    void Limpar(int posicao, const QString& resposta = "Sim", const QList<QPair<QString, QString>>& depois = {})
    {
        janela->findChild<QLineEdit*>("mdPeriodoInicial")->setText("01/03/24");
        janela->findChild<QLineEdit*>("mdPeriodoFinal")->setText("31/03/24");
        janela->findChild<QComboBox*>("cbTabela")->setCurrentIndex(posicao);
        tela->AnswerQuestion(resposta, "Tem certeza de que deseja excluir os dados elecionados?");
        for (const auto& [botao, texto] : depois)
            tela->AnswerQuestion(botao, texto);
        janela->btLimparClick();
    }
    QString Lista(const QString& sql) { return Valor("select list(x, ',') from (" + sql + ")").toString(); }
    QString Pedidos() { return Lista("select NUMERO_PEDIDO as x from AVEC8501 order by 1"); }
    QString Itens() { return Lista("select trim(NUMERO_PEDIDO) || '.' || COD as x from AVEC85IT order by 1"); }
    int Auditorias(const QString& acao)
    {
        return Valor("select count(*) from ARQLOG where ACAO = '" + acao + "' and OBSERVACAO = 'Período:01/03/24 até 31/03/24'")
            .toInt();
    }
    std::unique_ptr<TfmBancoDados> janela;
};

TEST_F(ConferenciaLimpeza, ListaDasOitoLimpezas)
{
    QComboBox* cb = janela->findChild<QComboBox*>("cbTabela");
    ASSERT_TRUE(cb);
    QStringList itens;
    for (int i = 0; i < cb->count(); ++i)
        itens << cb->itemText(i);
    EXPECT_EQ(itens, (QStringList{"Pedidos de Vendas", "Ordens de Compra", "Lixeira do Pedido", "Outros ",
                                  "Itens Entregue do Pedido de Vendas", "Registros duplicados do Acem14it",
                                  "Simulação do Contas Receber", "Pedidos que Já Geraram NF"}))
        << itens.join(" | ").toStdString();
}

struct CasoLimpeza {
    const char* nome;
    int posicao;
    const char* pedidos;      // AVEC8501 left
    const char* itens;        // AVEC85IT left
    const char* compras;      // ACOC8001 left
    const char* lixeira;      // AVEC85LX left
    const char* receber;      // ACRC5001 left
    const char* auditoria;    // "" none
};

TEST_F(ConferenciaLimpeza, CadaLimpezaTiraSoOQueEDelaNoPeriodo)
{
    const std::vector<CasoLimpeza> casos = {
        // purchase orders of March with their items; one without items goes too
        {"compras", 1, "P1,P2,P3", "P1.1,P1.2,P2.1,P3.1", "12", "L1,L2", "000002,S00001,S00003",
         "Deletou Ordens de Compra via Limpeza do Banco"},
        {"lixeira", 2, "P1,P2,P3", "P1.1,P1.2,P2.1,P3.1", "10,11,12", "L2", "000002,S00001,S00003",
         "Deletou Lixeira do Pedidos de Vendas via Limpeza do Banco"},
        // simulations: receivables of March numbered from "S"
        {"simulacao", 6, "P1,P2,P3", "P1.1,P1.2,P2.1,P3.1", "10,11,12", "L1,L2", "000002,S00003", ""},
        // orders of March already invoiced (P1), and the delivered items of March, P3's included
        {"faturados", 7, "P2,P3", "P1.2,P2.1", "10,11,12", "L1,L2", "000002,S00001,S00003",
         "Deletou Pedidos de Vendas via Limpeza do Banco"},
    };
    for (const CasoLimpeza& c : casos) {
        SCOPED_TRACE(c.nome);
        // each case on the rows as the set-up leaves them
        TearDown();
        SetUp();
        tela->Clear();
        Limpar(c.posicao);
        EXPECT_EQ(tela->Pending(), 0);
        EXPECT_EQ(tela->MessageTexts(), QStringList{"Operação efetuada com sucesso!"});
        EXPECT_EQ(Pedidos(), c.pedidos);
        EXPECT_EQ(Itens(), c.itens);
        EXPECT_EQ(Lista("select NUMERO_PEDIDO as x from ACOC8001 order by 1"), c.compras);
        EXPECT_EQ(Lista("select NUMERO_PEDIDO as x from AVEC85LX order by 1"), c.lixeira);
        EXPECT_EQ(Lista("select NUMERO_DOCUMENTO as x from ACRC5001 order by 1"), c.receber);
        if (*c.auditoria) {
            EXPECT_EQ(Auditorias(c.auditoria), 1);
        }
        EXPECT_EQ(Valor("select count(*) from ARQLOG where ACAO like '%Limpeza do Banco%'").toInt(), *c.auditoria ? 1 : 0);
    }
}

TEST_F(ConferenciaLimpeza, NaoNaConfirmacaoNaoApagaNada)
{
    Limpar(0, "Não");
    EXPECT_EQ(Pedidos(), "P1,P2,P3");
    EXPECT_EQ(Itens(), "P1.1,P1.2,P2.1,P3.1");
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

} // namespace
