// The product search statement on a small register: which rows each criterion and mode returns, the
// supplier and alternative-description joins, the location and band lists, the characteristic columns and
// the status text.
#include "BancoProdutos.h"
#include "platform/db/Query.h"
#include "products/uPesquisaProdutosSQL.h"
#include "shared/uGlobal.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

namespace {

class PesquisaProdutosSQL : public BancoProdutos {
protected:
    void SetUp() override
    {
        BancoProdutos::SetUp();
        Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('01', 'FERRAGENS')");
        const char* const produtos[] = {
            "('123', 'PARAFUSO SEXTAVADO', 'S', '1', 'REF-A')",
            "('0123', 'PORCA SEXTAVADA', 'S', '4', 'REF-B')",
            "('12a', 'ARRUELA LISA', 'S', '7', null)",
            "('12B', 'ARRUELA PRESSAO', 'D', null, null)",
            "('312', 'PARAFUSO FENDA', 'N', '2', null)",
            "('ABC', 'CHAVE O''BRIEN', 'S', '2', 'XREF-A')",
            "('1X3', 'BROCA 10%', 'S', '2', null)",
        };
        for (const char* p : produtos)
            Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, PRATIVO, COM_FAB_S_FS, PRCODIGOFORNECEDOR, GRUPO) "
                            "values ") + QString(p).chopped(1) + ", '01')");
        quConsulta = std::make_unique<db::Query>(&dm->Database1, &dm->IBTransaction1, "quConsulta");
    }
    void TearDown() override
    {
        quConsulta.reset();
        BancoProdutos::TearDown();
    }

public:
    QStringList Codigos(const TCriteriosPesquisaProdutos& c, QString* texto = nullptr)
    {
        const QString r = PesquisarProdutos(*quConsulta, c);
        for (const auto& m : tela->History())   // a search that works shows nothing
            ADD_FAILURE() << m.text.toStdString();
        if (texto)
            *texto = r;
        return Coluna(*quConsulta, "CODIGOPROD");
    }
    std::unique_ptr<db::Query> quConsulta;
};

struct Caso {
    const char* nome;
    std::function<void(TCriteriosPesquisaProdutos&)> criterio;
    QStringList esperado;
};

class Criterios : public PesquisaProdutosSQL, public ::testing::WithParamInterface<Caso> {};

TEST_P(Criterios, DevolvemAsLinhasEsperadas)
{
    TCriteriosPesquisaProdutos c;
    GetParam().criterio(c);
    EXPECT_EQ(Codigos(c), GetParam().esperado);
}

using C = TCriteriosPesquisaProdutos&;
INSTANTIATE_TEST_SUITE_P(
    Casos, Criterios,
    ::testing::Values(
        // inactive 'N' left out, ordered by description
        Caso{"tudo_vazio", [](C) {}, {"12a", "12B", "1X3", "ABC", "123", "0123"}},
        // "Inativos" adds the 'N' products; a 'D' mark stays out
        Caso{"inativos_incluidos", [](C c) { c.inativos = true; }, {"12a", "1X3", "ABC", "312", "123", "0123"}},
        Caso{"comecando_com_sem_caixa", [](C c) { c.codigo = "12"; c.onde = opComecando; c.ordem = 0; },
             {"123", "12B", "12a"}},
        Caso{"comecando_minusculo", [](C c) { c.codigo = "12a"; c.onde = opComecando; }, {"12a"}},
        Caso{"terminando_com", [](C c) { c.descricao = "SEXTAVADA"; c.onde = opTerminando; }, {"0123"}},
        Caso{"igual_sublinhado_curinga", [](C c) { c.codigo = "1_3"; c.onde = opIgual; }, {"1X3", "123"}},
        Caso{"igual_porcento_sozinho", [](C c) { c.codigo = "%"; c.onde = opIgual; },
             {"12a", "12B", "1X3", "ABC", "123", "0123"}},
        Caso{"igual_porcento_dentro", [](C c) { c.codigo = "0%"; c.onde = opIgual; }, {"0123"}},
        Caso{"por_palavra_qualquer_ordem", [](C c) { c.descricao = "SEXTAVADO PARAFUSO"; c.onde = opPorPalavra; },
             {"123"}},
        Caso{"contendo_aspas_como_valor", [](C c) { c.descricao = "O'BRIEN"; }, {"ABC"}},
        Caso{"contendo_porcento_como_valor", [](C c) { c.descricao = "10%"; }, {"1X3"}},
        Caso{"exceto_servicos", [](C c) { c.origem = "EXCETO SERVIÇOS"; }, {"12B", "1X3", "ABC", "123", "0123"}},
        Caso{"origem_pelo_primeiro_caractere", [](C c) { c.origem = "2 - PRODUTO ACABADO PRODUZIDO"; }, {"1X3", "ABC"}},
        Caso{"origem_so_com_rotulo_origem",
             [](C c) { c.origem = "2 - PRODUTO ACABADO PRODUZIDO"; c.rotuloOrigem = "Outro"; },
             {"12a", "12B", "1X3", "ABC", "123", "0123"}},
        Caso{"codigo_no_fornecedor_por_palavra_contendo",
             [](C c) { c.codigo = "REF-A"; c.modoCodigo = "Código No Fornecedor"; c.onde = opPorPalavra; },
             {"ABC", "123"}},
        Caso{"codigo_no_fornecedor_igual",
             [](C c) { c.codigo = "REF-A"; c.modoCodigo = "Código No Fornecedor"; c.onde = opIgual; }, {"123"}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(PesquisaProdutosSQL, TudoVazioDaOTextoDeRegistrosEGuardaOsTrechos)
{
    TCriteriosPesquisaProdutos c;
    c.descricao = "ARRUELA";
    QString texto;
    EXPECT_EQ(Codigos(c, &texto), (QStringList{"12a", "12B"}));
    EXPECT_EQ(texto, "Registros Encontrados: 2");
    EXPECT_EQ(sPesqProdTrechoDescricao, "ARRUELA");
}

TEST_F(PesquisaProdutosSQL, CriadorDeTelasDNaoDaTexto)
{
    Empresa("UGCREATORPESQUISA = 'D'");
    TCriteriosPesquisaProdutos c;
    QString texto = "x";
    EXPECT_EQ(Codigos(c, &texto).size(), 6);
    EXPECT_EQ(texto, "");
}

TEST_F(PesquisaProdutosSQL, Especifico5IgualComparaComoNumero)
{
    Empresa("UGESPECIFICOEMPRESA = 5");
    TCriteriosPesquisaProdutos c;
    c.onde = opIgual;
    c.ordem = 0;
    c.codigo = "00123";
    EXPECT_EQ(Codigos(c), (QStringList{"0123", "123"}));
    c.codigo = "ABC";   // no code condition at all
    EXPECT_EQ(Codigos(c).size(), 6);
}

TEST_F(PesquisaProdutosSQL, RelacoesDeFornecedorEDescricoesAlternativasRepetemOProduto)
{
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('F1', 'F', 'ACME')");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('F2', 'F', 'BETA')");
    Executa("insert into AUGM2101 (PRODUTO, FORNECEDOR, FICODIGOFORNECEDOR) values ('123', 'F1', 'A-1')");
    Executa("insert into AUGM2101 (PRODUTO, FORNECEDOR, FICODIGOFORNECEDOR) values ('123', 'F2', 'B-1')");
    TCriteriosPesquisaProdutos c;
    c.codigo = "123";
    c.onde = opIgual;
    c.modoFornecedor = "Qualquer Fornecedor";
    TInstrucaoPesquisaProdutos i;
    PesquisarProdutos(*quConsulta, c, &i);
    EXPECT_TRUE(i.relacaoFornecedor);
    EXPECT_EQ(Coluna(*quConsulta, "FORNECALT"), (QStringList{"ACME", "BETA"}));
    EXPECT_EQ(Coluna(*quConsulta, "FICODIGOFORNECEDOR"), (QStringList{"A-1", "B-1"}));

    int seq = 0;
    for (const char* d : {"UM", "DOIS", "TRES"})
        Executa(QString("insert into ACEC11DA (PRCODIGO, DASEQUENCIA, DADESCRICAO) values ('0123', %1, '").arg(++seq) + d + "')");
    TCriteriosPesquisaProdutos a;
    a.modoDescricao = "Descrição Alternativa";
    a.codigo = "0123";
    a.onde = opIgual;
    EXPECT_EQ(Codigos(a), (QStringList{"0123", "0123", "0123"}));
    a.descricao = "DOIS";
    EXPECT_EQ(Codigos(a), QStringList{"0123"});
    EXPECT_EQ(Coluna(*quConsulta, "DESCALT"), QStringList{"DOIS"});
}

TEST_F(PesquisaProdutosSQL, LocaisSomamAListaEOQueNaoELista)
{
    for (const char* l : {"('123', '01', 10, 2, 'A1', 5.5)", "('123', '02', 3, 0, 'B2', 7.25)", "('123', '03', 100, 0, 'C', 1)"})
        Executa(QString("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA, POPOSICIONAMENTO, POPRECOVENDA) "
                        "values ") + l);
    Executa("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PXCODIGO, PDVALOR) values ('123', 1, 4, 9.9)");
    EXPECT_EQ(AspasCodigoLocal("01"), "'01'");
    EXPECT_EQ(AspasCodigoLocal("'01','02'"), "'01','02'");
    TCriteriosPesquisaProdutos c;
    c.codigo = "123";
    c.onde = opIgual;
    c.locais = QStringList{"'01'", "'01','02'", "", "01') or (1=1", "01;02"};
    c.faixas = QStringList{"'4'", "4 or 1=1"};
    PesquisarProdutos(*quConsulta, c);
    ASSERT_EQ(quConsulta->RecordCount(), 1);
    auto v = [&](const char* campo) { return quConsulta->FieldByName(campo).AsFloat(); };
    EXPECT_DOUBLE_EQ(v("POSICAOESTOQUE01"), 8);
    EXPECT_EQ(quConsulta->FieldByName("POSICIONAMENTO01").AsString().trimmed(), "A1");
    EXPECT_DOUBLE_EQ(v("PRECO01"), 5.5);
    EXPECT_DOUBLE_EQ(v("POSICAOESTOQUE02"), 11);
    EXPECT_DOUBLE_EQ(v("PRECO02"), 7.25);
    for (const char* n : {"03", "04", "05"}) {
        SCOPED_TRACE(n);
        EXPECT_DOUBLE_EQ(v(qPrintable(QString("POSICAOESTOQUE") + n)), 0);
        EXPECT_DOUBLE_EQ(v(qPrintable(QString("PRECO") + n)), 0.1);
    }
    EXPECT_DOUBLE_EQ(v("PRECOFAIXA01"), 9.9);
    EXPECT_DOUBLE_EQ(v("PRECOFAIXA02"), 0.1);
    EXPECT_EQ(CodigosDaLista("'01', 02"), (QStringList{"01", "02"}));
    EXPECT_TRUE(CodigosDaLista("01') or ('1").isEmpty());
}

TEST_F(PesquisaProdutosSQL, GradeMComDoisTiposTitulaAsOutrasColunas)
{
    Empresa("PRGRADE = 'M'");
    Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (1, 'COR', 1)");
    Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (2, 'TAMANHO', 2)");
    Executa("insert into AUGC11CAR (CARCODIGO, CARDESCRICAO, TPCODIGO) values (1, 'AZUL', 1)");
    Executa("insert into AUGC11CAR (CARCODIGO, CARDESCRICAO, TPCODIGO) values (2, 'G', 2)");
    Executa("insert into ACEC11CP (CPCODIGO, PRCODIGONOVO, CARCODIGO) values (1, '123', 1)");
    Executa("insert into ACEC11CP (CPCODIGO, PRCODIGONOVO, CARCODIGO) values (2, '123', 2)");
    TCriteriosPesquisaProdutos c;
    c.codigo = "123";
    c.onde = opIgual;
    TInstrucaoPesquisaProdutos i;
    PesquisarProdutos(*quConsulta, c, &i);
    EXPECT_EQ(i.titulosCaracteristicas, (QStringList{"COR", "TAMANHO", "Não Há Caract. Config.", "Não Há Caract. Config.",
                                                     "Não Há Caract. Config.", "Não Há Caract. Config."}));
    EXPECT_EQ(quConsulta->FieldByName("CARACTERISTICA1").AsString(), "AZUL");
    EXPECT_EQ(quConsulta->FieldByName("CARACTERISTICA2").AsString(), "G");
    EXPECT_EQ(quConsulta->FieldByName("CARACTERISTICA3").AsString().trimmed(), "");

    TCriteriosPesquisaProdutos m;
    m.caracteristicas = RetornaMultiplasCaracteristicas({{2, "G"}, {1, " "}});
    EXPECT_EQ(Codigos(m), QStringList{"123"});
    m.caracteristicas = RetornaMultiplasCaracteristicas({{2, "P"}});
    EXPECT_TRUE(Codigos(m).isEmpty());
}

} // namespace
