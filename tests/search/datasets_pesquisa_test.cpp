// The datasets of the higher parts that the search windows read: in a session each one is the part's own, the
// one the data module knows by that name; a part that goes takes its own back; and while one is missing the
// window that needs it says the routine is not available and opens nothing.
#include "support/ApoioBusca.h"
#include "core/uJanelasModulo.h"
#include "platform/db/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedInteraction.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaGeralTipos.h"
#include "search/uPesquisaDocumentos.h"
#include "search/uPesquisaFinanceiro.h"
#include "search/uPesquisaProdutos.h"
#include "search/uPesquisaTransporte.h"
#include "search/uServicosPesquisa.h"
#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QStringList>
#include <functional>

namespace {

class DataSetsDasPartes : public teste::SessaoBusca {
protected:
    void SetUp() override
    {
        teste::SessaoBusca::SetUp();
        guardados = DataSetsPesquisa();
        servicos = ServicosPesquisa();
    }
    void TearDown() override
    {
        DataSetsPesquisa() = guardados;
        ServicosPesquisa() = servicos;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        teste::SessaoBusca::TearDown();
    }
    TDataSetsPesquisa guardados;
    TServicosPesquisa servicos;
};

TEST_F(DataSetsDasPartes, CadaUmEODaParteComOMesmoNome)
{
    QStringList vazios, outros;
    DataSetsPesquisa().ParaCadaMembro([&](const char* nome, db::DataSet* ds) {
        if (!ds)
            vazios << nome;
        else if (const QString n = QString::fromUtf8(nome);
                 dm->DataSetPorNome(n) != ds || ds->Name.compare(n, Qt::CaseInsensitive) != 0)
            outros << n;
    });
    EXPECT_EQ(vazios, QStringList{});
    EXPECT_EQ(outros, QStringList{});
}

TEST_F(DataSetsDasPartes, AParteQueSaiLevaOsSeus)
{
    db::MemTable m("quFixo");
    db::DataSet* banco = DataSetsPesquisa().quBanco;
    DataSetsPesquisa().quFixo = &m;
    DataSetsPesquisa().quCXPrev = &m;
    DataSetsPesquisa().Solta(m);
    EXPECT_EQ(DataSetsPesquisa().quFixo, nullptr);
    EXPECT_EQ(DataSetsPesquisa().quCXPrev, nullptr);
    EXPECT_EQ(DataSetsPesquisa().quBanco, banco) << "another part's member stays";
    // the session's end: every part gone, nothing left pointing at them
    DataSetsPesquisa() = guardados;
    dm.reset();
    QStringList restantes;
    DataSetsPesquisa().ParaCadaMembro([&](const char* nome, db::DataSet* ds) {
        if (ds)
            restantes << nome;
    });
    EXPECT_EQ(restantes, QStringList{});
    guardados = DataSetsPesquisa();   // nothing of the gone session comes back at the end
}

// Each opener with its dataset missing (its loader is there): the notice, nothing opened, the caller told no.
TEST_F(DataSetsDasPartes, SemODataSetARotinaNaoEstaDisponivel)
{
    const QString aviso = QString::fromUtf8("Rotina não disponível neste módulo.");
    struct Caso {
        db::DataSet* TDataSetsPesquisa::*membro;
        std::function<bool()> abre;   // true when the caller was told no
    };
    const Caso casos[] = {
        {&TDataSetsPesquisa::quSaidaDocsRef, [] { return MostrarDocumentosReferenciados() == ui::mrCancel; }},
        {&TDataSetsPesquisa::quCXPrev, [] { return !SelecionaCXPrevisao("I", nullptr); }},
        {&TDataSetsPesquisa::quCXPrev, [] { return !CXPrevMostraJanelaPrevisao("I", QString()); }},
        {&TDataSetsPesquisa::quTabVencDF, [] { return !TVAbreCadastroDiasFixos("T1"); }},
        {&TDataSetsPesquisa::QuProdCBQ, [] { MostrarCBQ("P1"); return true; }},
    };
    int chamadas = 0;
    ServicosPesquisa().AbreSaidaDocsRef = [&] { ++chamadas; };
    ServicosPesquisa().CarregaCXPrevisao = [&](const QString&, const QString&, const QString&, const QString&,
                                               const QString&, const QString&, const QString&,
                                               const QString&) { ++chamadas; };
    ServicosPesquisa().CarregaTabelaVencimentoDF = [&](const QString&) { ++chamadas; };
    ServicosPesquisa().AbreCBQ = [&](const QString&) { ++chamadas; };
    for (const Caso& c : casos) {
        ui::ScriptedInteraction it;
        teste::Roteiro r;
        DataSetsPesquisa().*c.membro = nullptr;
        EXPECT_TRUE(c.abre());
        EXPECT_EQ(it.LastMessage(), aviso);
        EXPECT_TRUE(r.Vistos().isEmpty()) << "no window";
        DataSetsPesquisa() = guardados;
    }
    EXPECT_EQ(chamadas, 0) << "no loader ran";

    // the carriers of a city: the placeholder window instead
    DataSetsPesquisa().quCidXTransp = nullptr;
    MontarCadastroCidadesXTransportadoras();
    ASSERT_NE(fmJanelaIndisponivel, nullptr);
    fmJanelaIndisponivel->Close();
}

// A result column of the general search that takes its text from the owner's field of that name: the owner's
// display text while the owner is there, the stored code while it is missing.
TEST_F(DataSetsDasPartes, ColunaComOTextoDoCampoDoDono)
{
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (5, '1', 'VENDA')");
    db::DataSet& operacao = *DataSetsPesquisa().quOperacao;
    operacao.Open();   // the owner puts its display texts on at the open
    db::Field& doDono = operacao.FieldByName("TIPO_OP");
    ASSERT_TRUE(static_cast<bool>(doDono.OnGetText));
    QStringList textos;
    for (const bool comDono : {true, false}) {
        if (!comDono)
            DataSetsPesquisa().quOperacao = nullptr;
        ui::ScriptedInteraction it;
        TfmPesquisaGeral f;
        ASSERT_TRUE(f.PreencherArraysPesquisa(tpOperacao, false));
        f.bbPesquisaClick();
        ASSERT_EQ(f.quConsulta.RecordCount(), 1);
        db::Field* tipo = f.quConsulta.FindField("tipo_op");
        ASSERT_NE(tipo, nullptr);
        textos << tipo->DisplayText();
    }
    QString doDonoTexto;
    doDono.OnGetText(doDono, doDonoTexto, true);
    ASSERT_NE(doDonoTexto, "1") << "the owner's text is not the code";
    EXPECT_EQ(textos, (QStringList{doDonoTexto, "1"}));
}

} // namespace
