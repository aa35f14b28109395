// The serial-number movements window: the search by its criteria (dates bound), the reserve and its release,
// making available, the change of location with its justification, the composite's units and the window from
// the dispatcher.
#include "BancoCatalogo.h"
#include "catalogue/uNumeroSerieMvto.h"
#include "core/uEntradasPacotes.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/StatusPanels.h"
#include "support/EscolhaNaPesquisa.h"
#include "platform/ui/Edits.h"
#include <QComboBox>
#include <QRadioButton>

namespace {

class NumeroSerieMvto : public BancoCatalogo {
protected:
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        Empresa("PRAPLICACAO = 'C'");
        const QString u = IbUserName;
        Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEORIGEM, LEDISPONIVEL) values ('01', 'LOJA', 'S', 'S')");
        Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEORIGEM, LEDISPONIVEL, LEUSUARIOS, LELOCAIS) values "
                "('02', 'OFICINA', 'N', 'N', '" + u + "', '01')");
        Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEORIGEM) values ('03', 'COMPOSICAO', 'C')");
        Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEUSUARIOS, LELOCAIS) values ('04', 'EXTERNO', '" + u +
                "', '02')");
        Produto("PNS", "PRODUTO NS", "PRGERANS", "'S'");
        const char* linhas[][4] = {{"1", "A1", "01", "D"}, {"2", "A1", "01", "D"}, {"3", "B1", "01", "I"},
                                   {"4", "C1", "03", "D"}, {"5", "D1", "02", "D"}};
        for (const auto& l : linhas)
            Executa(QString("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, LECODIGO, NSSTATUS) values "
                            "(%1, 'PNS', '%2', '%3', '%4')").arg(l[0], l[1], l[2], l[3]));
        Executa("set generator GEN_NSCODIGO to 5");
        pacotes::ShowJanela("Out", "fmProdutoLote");
    }
    void TearDown() override
    {
        delete fmNumeroSerieMvto;
        BancoCatalogo::TearDown();
    }
    TfmNumeroSerieMvto& F() { return *fmNumeroSerieMvto; }
    void Vai(int nscodigo) { ASSERT_TRUE(F().Mvto().Locate("NSCODIGO", nscodigo)) << nscodigo; }
    QStringList Seqs()
    {
        QStringList r;
        db::Query& q = F().Mvto();
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("NSCODIGO").AsString();
        return r;
    }
    QString Estado(const QString& numero)
    {
        return Valor("select list(NSSTATUS || coalesce(NSUSUARIO, ''), ',') from (select NSSTATUS, NSUSUARIO from "
                     "AUGC50NS where NSNUMERO = '" + numero + "' order by NSCODIGO)").toString();
    }
};

TEST_F(NumeroSerieMvto, AbreDoDespachanteEPesquisa)
{
    ASSERT_NE(fmNumeroSerieMvto, nullptr);
    EXPECT_EQ(F().windowTitle(), "Movimento por Número Série");
    F().CarregaPesquisa("");
    EXPECT_EQ(Seqs(), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(F().TextoStatus(), "Total de Operações: 5");
    F().SetMovimento(7);
    F().CarregaPesquisa("PNS");
    EXPECT_EQ(Seqs(), QStringList({"2", "3", "4", "5"}));
    F().Locacao().setCurrentIndex(4);
    F().CarregaPesquisa("PNS");
    EXPECT_EQ(tela->LastMessage(), "Informe a data da locação.");
}

TEST_F(NumeroSerieMvto, ReservaELiberacao)
{
    F().CarregaPesquisa("");
    Vai(2);
    tela->AnswerQuestion("Sim", "Confirma a Reserva Número Série: \"A1\".").AnswerText("CLIENTE X");
    const int logs = Conta("ARQLOG");
    F().miReservarClick();
    EXPECT_EQ(Estado("A1"), "R" + IbUserName + ",R" + IbUserName);
    EXPECT_EQ(Conta("ARQLOG"), logs + 1);
    Vai(1);
    EXPECT_EQ(F().Mvto().FieldByName("NSSTATUS").DisplayText(), "Reservado");
    Vai(3);
    EXPECT_THROW(F().miReservarClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Aviso: operação abortada.\rNúmero de Série Indisponível.");
    Vai(2);
    tela->AnswerQuestion("Sim").AnswerText("");
    EXPECT_THROW(F().miLiberarReservaClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Aviso: operação abortada.\rMotivo da Liberação da Reserva não informado!");
    tela->AnswerQuestion("Sim").AnswerText("DESISTIU");
    F().miLiberarReservaClick();
    EXPECT_EQ(Estado("A1"), "D,D");
    Vai(4);
    EXPECT_THROW(F().Disponibilizar1Click(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              "Aviso: operação abortada.\rTroca de Local não permitida!\rO produto está inserido em uma Composição.");
}

TEST_F(NumeroSerieMvto, TrocaDeLocalPedeAJustificativaUmaVez)
{
    auto seleciona = [&] {
        F().CarregaPesquisa("");
        F().Grade().ClearSelectedRows();
        for (int s : {2, 3, 5}) {
            Vai(s);
            F().Grade().SetCurrentRowSelected(true);
        }
    };
    seleciona();
    {
        EscolhaNaPesquisa local("CODIGO", "02");
        tela->AnswerText("123456789");
        EXPECT_THROW(F().AlterarLocal2Click(), db::EAbort);
    }
    EXPECT_EQ(tela->LastMessage(),
              "Aviso: operação abortada.\rJustificativa para troca  de Local deve ter no mínimo 10 caracteres!");
    EXPECT_EQ(Conta("AUGC50NS"), 5) << "nothing written";
    seleciona();
    const int logs = Conta("ARQLOG");
    {
        EscolhaNaPesquisa local("CODIGO", "02");
        tela->AnswerText("MUDANCA 01");
        F().AlterarLocal2Click();
    }
    EXPECT_EQ(Coluna("select NSNUMERO || ':' || LECODIGO from AUGC50NS where NSCODIGO > 5 order by NSCODIGO"),
              QStringList({"A1:02", "B1:02"}));
    EXPECT_EQ(Conta("ARQLOG"), logs + 1) << "one justification for the run";
    EXPECT_TRUE(tela->MessageTexts().contains("Aviso: O Local selecionado é Inválido.\rO Local deve ser diferente do atual!"));
}

TEST_F(NumeroSerieMvto, AlugadosEmUmaDataDe1970)
{
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00009', 'LOCATARIO')");
    Executa("insert into AATC05AC (ACCODIGO, CLCODIGO, ACDATABASE) values (3, '00009', '1970-03-05')");
    Executa("update AUGC50NS set ACCODIGO = 3 where NSCODIGO = 5");
    F().Locacao().setCurrentIndex(4);
    F().DataLocacao().SetDate(QDate(1970, 3, 5));
    F().CarregaPesquisa("");
    EXPECT_EQ(Seqs(), QStringList({"5"}));
    Vai(5);
    EXPECT_THROW(F().Disponibilizar1Click(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Aviso: operação abortada.\rEquipamento se encontra no Contrato \"3\".");
}

TEST_F(NumeroSerieMvto, UnidadesDoComposto)
{
    Produto("PC1", "COMPOSTO", "PRGERANS", "'S'");
    Executa("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, LECODIGO, NSSTATUS) values (6, 'PC1', 'X1', '01', 'D')");
    Executa("insert into AGPC03CM (CMSEQUENCIA, PRCODIGO, PRNUMEROSERIE, CMCODIGO) values (1, 'PC1', 'X1', 'PNS')");
    Executa("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, LECODIGO, NSSTATUS, CMCODIGO, CMNUMEROSERIE, OCCODIGO) "
            "values (7, 'PNS', 'E1', '01', 'D', 'PC1', 'X1', 0)");
    F().CarregaPesquisa("PC1");
    ASSERT_EQ(Seqs(), QStringList({"6"}));
    db::Query& it = F().Itens();
    ASSERT_EQ(it.RecordCount(), 1);
    EXPECT_EQ(it.FieldByName("NSNUMERO").AsString(), "E1");
    EXPECT_EQ(it.FieldByName("REGISTRO").AsString(), "Composto: PC1 / NS: X1");
}

} // namespace
