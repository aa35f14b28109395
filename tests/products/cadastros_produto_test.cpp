// The registers a product is classified by, on a real database: typed codes, defaults, save checks, the group
// delete with the move of its products, locations with positions and their audit rows, units, collections,
// the product's extra groups, the display lists and the developer tool's events.
#include "BancoRegrasProdutos.h"
#include "support/EscolhaNaPesquisa.h"
#include "partners/dmParceiros.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include <QApplication>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <exception>
#include <QObject>
#include <string>

namespace {

// Works the register datasets of TdmProdutos as a screen would: open, insert or edit, set fields,
// post or delete. It then checks the field texts, the message shown, the stored rows, the audit
// and the events the recorder heard. Rows prepared with Executa are committed on another
// connection before the dataset opens, and Valor and Conta see committed rows only, so they also
// show what the module committed. A refused post or delete ends in EAbort. Answers are queued with
// AnswerQuestion before the call that asks, because the question is answered inside it.
class CadastrosProduto : public BancoRegrasProdutos {
protected:
    void Grupo(const QString& codigo, const QString& descricao)
    {
        Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('" + codigo + "', '" + descricao + "')");
    }
    // The extra columns and values are pasted into the statement as they are, so each text brings
    // its own leading comma, as in ", LEORIGEM" with ", 'S'".
    void Local(const QString& codigo, const QString& descricao, const QString& colunas = {},
               const QString& valores = {})
    {
        Executa("insert into ACEC1401 (CODIGO, DESCRICAO" + colunas + ") values ('" + codigo + "', '" + descricao +
                "'" + valores + ")");
    }
    // A post that a check refuses: the silent abort, the message, the row still being edited.
    void Recusado(db::DataSet& ds, const QString& mensagem)
    {
        EXPECT_THROW(ds.Post(), db::EAbort);
        EXPECT_EQ(tela->LastMessage(), mensagem);
        // The row stays open after a refusal, so a case can fill in the missing field and post the
        // same row again.
        EXPECT_NE(ds.State(), db::DataSetState::dsBrowse);
    }
};

struct CasoCodigoGrupo {
    const char* digitado;
    const char* gravado;
};

class CodigoGrupo : public CadastrosProduto, public ::testing::WithParamInterface<CasoCodigoGrupo> {};

TEST_P(CodigoGrupo, ODigitadoGanhaZerosAteTresCaracteres)
{
    db::Query& q = P().quGrupo;
    q.Open();
    q.Insert();
    // SetText takes the path of typed text, which is where the zeros are added: 7 becomes 007, 007
    // stays as it is, and an entry left blank becomes 000.
    q.FieldByName("CODIGO").SetText(GetParam().digitado);
    EXPECT_EQ(q.FieldByName("CODIGO").AsString(), GetParam().gravado);
    // Cancelling drops the row before any of the post checks can run.
    q.Cancel();
}

INSTANTIATE_TEST_SUITE_P(Casos, CodigoGrupo,
                         ::testing::Values(CasoCodigoGrupo{"7", "007"}, CasoCodigoGrupo{"12", "012"},
                                           CasoCodigoGrupo{"", "000"}, CasoCodigoGrupo{"007", "007"}));

TEST_F(CadastrosProduto, UmGrupoNovoTemSeusPadroesEOPaiDaSuaDescricao)
{
    Grupo("001", "FERRAGENS");
    db::Query& q = P().quGrupo;
    q.Open();
    q.Insert();
    EXPECT_EQ(q.FieldByName("DESCONTO").AsString(), "0,00");
    EXPECT_EQ(q.FieldByName("META").AsString(), "0,00");
    EXPECT_EQ(q.FieldByName("GRATIVO").AsString(), "S");
    EXPECT_EQ(q.FieldByName("GRINVENTARIO").AsString(), "S");
    EXPECT_FALSE(q.FieldByName("GRMARGEMLUCRO").IsNull());
    q.FieldByName("GRCODIGOPAI").SetAsString("001");
    // The parent's description is looked up as soon as its code is set, without waiting for the
    // post.
    EXPECT_EQ(q.FieldByName("DESCRICAOGRUPOPAI").AsString(), "FERRAGENS");
    // The field takes the text of its list and stores the code in front of the dash; DisplayText
    // goes the other way, from 2 back to the full text.
    q.FieldByName("CODCABECALHO").SetText("2 - Complemento");
    EXPECT_EQ(q.FieldByName("CODCABECALHO").AsString(), "2");
    q.FieldByName("CODCABECALHO").SetText("qualquer");
    EXPECT_EQ(q.FieldByName("CODCABECALHO").AsString(), "2") << "another text stores nothing";
    EXPECT_EQ(q.FieldByName("CODCABECALHO").DisplayText(), "2 - Complemento");
    q.FieldByName("CODIGO").SetText("5");
    q.FieldByName("DESCRICAO").SetAsString("PARAFUSOS");
    q.Post();
    EXPECT_EQ(Valor("select GRCODIGOPAI || '|' || DESCRICAO from ACEC1201 where CODIGO = '005'").toString(),
              "001|PARAFUSOS")
        << "committed after the post";
    // Setting the fields adds no event: one for the new record and one on each side of the post is
    // all that is heard.
    EXPECT_EQ(Eventos("quGrupo"), (QStringList{"ONNEWRECORD", "BEFOREPOST", "AFTERPOST"}));
}

TEST_F(CadastrosProduto, OGrupoSemCodigoSemDescricaoOuRepetidoERecusado)
{
    Grupo("001", "FERRAGENS");
    db::Query& q = P().quGrupo;
    q.Open();
    q.Insert();
    // The checks run in a fixed order, code, description and then duplicate, so a row that lacks
    // everything is told about its code first.
    Recusado(q, "Código do grupo inválido");
    // The typed 1 becomes 001, the code already stored. The duplicate is found on the padded code,
    // not on the typed one.
    q.FieldByName("CODIGO").SetText("1");
    Recusado(q, "Descrição do grupo inválida");
    q.FieldByName("DESCRICAO").SetAsString("OUTRO");
    Recusado(q, "Código já cadastrado. Gravação abortada, para continuar selecione outro código e tente novamente.");
    q.Cancel();
    EXPECT_EQ(Conta("ACEC1201"), 1);
}

// Group 007 holds five products and group 010 is there to receive them. The dataset is left on 007
// because Delete acts on the current row.
class ExclusaoGrupo : public CadastrosProduto {
protected:
    void SetUp() override
    {
        CadastrosProduto::SetUp();
        Grupo("007", "VELHO");
        Grupo("010", "NOVO");
        for (int i = 1; i <= 5; ++i)
            Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, GRUPO) values ('P%1', 'X', '007')").arg(i));
        P().quGrupo.Open();
        // If the row isn't found the case stops here; going on would delete whichever group
        // happened to be current.
        ASSERT_TRUE(P().quGrupo.Locate("CODIGO", "007"));
    }
    // value(0) yields a default entry when nothing was shown, so a missing question fails the
    // comparison instead of reading past the end of the list.
    QString Pergunta() const { return tela->History().value(0).text; }
};

TEST_F(ExclusaoGrupo, SimMoveOsProdutosParaOGrupoEscolhido)
{
    tela->AnswerQuestion("Sim");
    // The choice has to be in place before Delete, which asks the question and opens the search
    // within the same call. Escolhido() then confirms that the choice was made.
    EscolhaNaPesquisa escolha("CODIGO", "010");
    P().quGrupo.Delete();
    EXPECT_TRUE(escolha.Escolhido());
    EXPECT_EQ(Pergunta(), "Grupo possui 5 produto(s) vinculado(s). Deseja alocar em outro grupo?");
    EXPECT_EQ(Conta("ACEC1201", "where CODIGO = '007'"), 0);
    EXPECT_EQ(Conta("ACEC1101", "where GRUPO = '010'"), 5);
    EXPECT_EQ(Eventos("quGrupo"), (QStringList{"BEFOREDELETE", "AFTERDELETE"}));
}

TEST_F(ExclusaoGrupo, CancelarMantemGrupoEProdutos)
{
    tela->AnswerQuestion("Cancelar");
    // Cancelling stops the delete itself, so the group and the links of its products stay as they
    // were.
    EXPECT_THROW(P().quGrupo.Delete(), db::EAbort);
    EXPECT_EQ(Conta("ACEC1201", "where CODIGO = '007'"), 1);
    EXPECT_EQ(Conta("ACEC1101", "where GRUPO = '007'"), 5);
}

TEST_F(ExclusaoGrupo, NaoExcluiOGrupoEOsProdutosFicamComOCodigoAntigo)
{
    // "Não" refuses the move, not the delete: the group goes, and its five products keep a code
    // that no longer has a group.
    tela->AnswerQuestion("Não");
    P().quGrupo.Delete();
    EXPECT_EQ(Conta("ACEC1201", "where CODIGO = '007'"), 0);
    EXPECT_EQ(Conta("ACEC1101", "where GRUPO = '007'"), 5);
}

TEST_F(CadastrosProduto, OCodigoDoLocalEhNumericoComTresDigitos)
{
    db::Query& q = P().quProdLocal;
    q.Open();
    q.Insert();
    // A new location starts in the current branch with a distribution of 0.
    EXPECT_EQ(q.FieldByName("LEFILIAL").AsString(), dm->FilialAtual());
    EXPECT_EQ(q.FieldByName("LEDISTRIBUICAO").AsFloat(), 0);
    q.FieldByName("CODIGO").SetText("7");
    EXPECT_EQ(q.FieldByName("CODIGO").AsString(), "007");
    // The letter is refused while the text is being set, long before a post, and the field keeps
    // its earlier 007.
    EXPECT_THROW(q.FieldByName("CODIGO").SetText("A1"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Código do local deve ser numérico.");
    EXPECT_EQ(q.FieldByName("CODIGO").AsString(), "007");
    q.FieldByName("DESCRICAO").SetAsString("DEPOSITO");
    q.Post();
    // The observation names the description and the branch, and the key column holds the padded
    // code. A new location is logged as Alterou too.
    EXPECT_EQ(Auditoria(), (QStringList{"Alterou Local de Estoque 007|Descrição:DEPOSITO Filial: " + dm->FilialAtual() +
                                        "|ACEC1401|007"}));
    // Unlike quGrupo, this dataset reports no new-record event, although its defaults are filled
    // in.
    EXPECT_EQ(Eventos("quProdLocal"), (QStringList{"BEFOREPOST", "AFTERPOST"}));
}

TEST_F(CadastrosProduto, OLocalSemCodigoOuSemDescricaoERecusado)
{
    db::Query& q = P().quProdLocal;
    q.Open();
    q.Insert();
    // The code is checked before the description here too, and the second try goes on with the
    // same row.
    Recusado(q, "Código do Local de Estoque Inválido");
    q.FieldByName("CODIGO").SetText("3");
    Recusado(q, "Descrição do Local de Estoque Inválida");
}

// One column of which a single location may hold a given value, with the message that names the
// present holder.
struct CasoAplicacao {
    const char* nome;
    const char* coluna;
    const char* valor;
    const char* mensagem;
};

class AplicacaoC : public CadastrosProduto, public ::testing::WithParamInterface<CasoAplicacao> {};

TEST_P(AplicacaoC, UmStatusOuAOrigemSoPodeTerUmLocal)
{
    const CasoAplicacao& c = GetParam();
    // The parameter is set before the dataset is used, and LOJA already holds the value that the
    // new location will ask for.
    Empresa("PRAPLICACAO = 'C'");
    Local("001", "LOJA", QString(", ") + c.coluna, QString(", '") + c.valor + "'");
    db::Query& q = P().quProdLocal;
    q.Open();
    q.Insert();
    q.FieldByName("CODIGO").SetText("2");
    q.FieldByName("DESCRICAO").SetAsString("DEPOSITO");
    q.FieldByName(c.coluna).SetAsString(c.valor);
    Recusado(q, QString::fromUtf8(c.mensagem));
    // N for the origin and 3 for the status are values LOJA doesn't hold, so the same row now
    // posts. This shows that the value was refused, not the location.
    q.FieldByName(c.coluna).SetAsString(QString(c.coluna) == "LEORIGEM" ? "N" : "3");
    EXPECT_NO_THROW(q.Post());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AplicacaoC,
    ::testing::Values(CasoAplicacao{"status", "LESTATUSPEDIDO", "2",
                                    "Aviso: operação abortada.\rStatus Pedido já foi atribuído para o local \"LOJA\"! "},
                      CasoAplicacao{"origem", "LEORIGEM", "S",
                                    "Aviso: operação abortada.\rLocal de Origem já foi atribuído para o local "
                                    "\"LOJA\"! "}),
    [](const auto& i) { return std::string(i.param.nome); });

// Location 004 has one stock position, of product P1, which is what makes the delete ask. The
// product is written before the position that refers to it.
class ExclusaoLocal : public CadastrosProduto {
protected:
    void SetUp() override
    {
        CadastrosProduto::SetUp();
        Local("004", "FUNDOS");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'X')");
        Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA) values ('P1', '004', 3)");
        P().quProdLocal.Open();
        ASSERT_TRUE(P().quProdLocal.Locate("CODIGO", "004"));
    }
};

TEST_F(ExclusaoLocal, NaoMantemOLocalESuasPosicoes)
{
    tela->AnswerQuestion("Não", "Localização possui posição de estoque (acec11po)!\rTem certeza");
    // Here "Não" aborts the whole delete, unlike the same answer for a group, which still deletes
    // it.
    EXPECT_THROW(P().quProdLocal.Delete(), db::EAbort);
    EXPECT_EQ(Conta("ACEC1401"), 1);
    EXPECT_EQ(Conta("ACEC11PO"), 1);
}

TEST_F(ExclusaoLocal, SimExcluiOLocalComSuasPosicoesEGravaAAuditoria)
{
    tela->AnswerQuestion("Sim");
    P().quProdLocal.Delete();
    EXPECT_EQ(Conta("ACEC1401"), 0);
    // The positions go together with the location, so none is left pointing at a code that no
    // longer exists.
    EXPECT_EQ(Conta("ACEC11PO"), 0);
    // The code and the description are in the observation, and the key column stays empty.
    EXPECT_EQ(Auditoria(), (QStringList{"Deletou local de estoque|Cód./Descrição: 004/FUNDOS|ACEC1401|"}));
    EXPECT_EQ(Eventos("quProdLocal"), (QStringList{"BEFOREDELETE", "AFTERDELETE"}));
}

TEST_F(CadastrosProduto, AUnidadeNovaTemOProximoNumeroEOSimboloDiferenteDoCodigo)
{
    Executa("insert into UNMED (CODIGO, DESCRICAO) values ('11', 'KG')");
    db::Query& q = P().quUnMed;
    q.Open();
    q.Insert();
    // The new code is the one after the stored 11.
    EXPECT_EQ(q.FieldByName("CODIGO").AsString(), "12");
    // The description is the unit's symbol, and one equal to the unit's own code, 12, is refused.
    q.FieldByName("DESCRICAO").SetAsString("12");
    Recusado(q, "Informe uma Descrição diferente do Código. Operação Cancelada.");
    q.FieldByName("DESCRICAO").SetAsString("CAIXA");
    q.Post();
    EXPECT_EQ(Valor("select DESCRICAO from UNMED where CODIGO = '12'").toString(), "CAIX") << "four characters";
    EXPECT_EQ(Eventos("quUnMed"), (QStringList{"BEFOREPOST", "AFTERPOST"}));
}

// With UGSPED "C" a unit symbol already registered is refused by the SPED check, shown in the long notice;
// the unit being edited is not a duplicate of itself.
TEST_F(CadastrosProduto, UnidadeRepetidaRecusadaPeloSPED)
{
    Empresa("UGSPED = 'C'");
    Executa("insert into UNMED (CODIGO, DESCRICAO) values ('11', 'KG')");
    db::Query& q = P().quUnMed;
    q.Open();
    q.Insert();
    q.FieldByName("DESCRICAO").SetAsString("KG");
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Validações SPED\n\n\nAviso: operação abortada.\nUnidade de Medida "
                                                     "\"KG\" já Cadastrada."));
    // The row is still a pending insert, so the refusal stored nothing; the count of one after the
    // Cancel confirms it.
    EXPECT_EQ(q.State(), db::DataSetState::dsInsert);
    // The refused insert is dropped before the dataset moves to the unit that is to be edited.
    q.Cancel();
    EXPECT_EQ(Conta("UNMED"), 1);
    q.Locate("CODIGO", "11");
    q.Edit();
    q.FieldByName("DESCRICAO").SetAsString("kg");
    EXPECT_NO_THROW(q.Post());
}

TEST_F(CadastrosProduto, AColecaoNovaZeraSeusNumerosEExigeCodigoEDescricao)
{
    db::Query& q = P().quColecao;
    q.Open();
    q.Insert();
    EXPECT_FALSE(q.FieldByName("DESCONTO_NA_COLECAO").IsNull());
    Recusado(q, "Código da coleção inválido");
    // Letters are accepted in this code, whereas a location's code must be numeric.
    q.FieldByName("CODIGO").SetAsString("C1");
    Recusado(q, "Descrição da coleção inválida");
    q.FieldByName("DESCRICAO").SetAsString("VERAO");
    q.Post();
    EXPECT_EQ(Conta("ACEC1301"), 1);
    EXPECT_EQ(Eventos("quColecao"), (QStringList{"BEFOREPOST", "AFTERPOST"}));
}

TEST_F(CadastrosProduto, OsGruposDoProdutoSaoOsDoProdutoCorrenteComAuditoria)
{
    Grupo("3", "EXTRA");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'X')");
    // The product is loaded first because a new row takes its PRCODIGO from the current product;
    // the case itself sets just the group.
    P().CarregarProduto("P1");
    db::Query& q = P().quProdGru;
    q.Open();
    q.Insert();
    q.FieldByName("GRCODIGO").SetAsString("3");
    // The group's description is filled in from its code before the post.
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "EXTRA");
    q.Post();
    EXPECT_EQ(q.FieldByName("PRCODIGO").AsString(), "P1");
    // The case commits the module's transaction itself, since Conta and Auditoria read committed
    // rows.
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Conta("ACEC11PRGR", "where PRCODIGO = 'P1'"), 1);
    EXPECT_EQ(Auditoria(), (QStringList{"Alterou Produto vs Grupo 3|Produto P1|ACEC11PRGR|"}));
    EXPECT_EQ(Eventos("quProdGru"), (QStringList{"BEFOREPOST", "AFTERPOST"}));
}

// The dataset is given as a pointer to a member because the test values are built before any
// module exists; the case applies it to the live one.
struct CasoLista {
    db::Query TdmProdutos::*query;
    const char* campo;
    const char* codigo;
    const char* texto;
};

class ListasCadastros : public CadastrosProduto, public ::testing::WithParamInterface<CasoLista> {};

TEST_P(ListasCadastros, OCodigoGravadoAparecePeloSeuTexto)
{
    const CasoLista& c = GetParam();
    db::Query& q = P().*c.query;
    q.Open();
    q.Insert();
    // SetAsString stores the code as it is and DisplayText turns it into the list's text. A code
    // outside the list depends on the field: X shows nothing for GRINVENTARIO but Não for
    // LEDISPONIVEL.
    q.FieldByName(c.campo).SetAsString(c.codigo);
    EXPECT_EQ(q.FieldByName(c.campo).DisplayText(), QString::fromUtf8(c.texto));
    q.Cancel();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ListasCadastros,
    ::testing::Values(CasoLista{&TdmProdutos::quGrupo, "GRTIPOVENDA", "N", "N - Alteração Apenas Para Mais"},
                      CasoLista{&TdmProdutos::quGrupo, "GRATIVO", "N", "Não"},
                      CasoLista{&TdmProdutos::quGrupo, "GRTRIBUTACAO", "T", "T - Tributado"},
                      CasoLista{&TdmProdutos::quGrupo, "GRINVENTARIO", "X", ""},
                      CasoLista{&TdmProdutos::quColecao, "MULTIPLICA_OU_DIVIDE", "S", "Soma"},
                      CasoLista{&TdmProdutos::quUnMed, "UMVISUALIZA", "C", "Cortar Decimal"},
                      CasoLista{&TdmProdutos::quProdLocal, "LEDISPONIVEL", "X", "Não"},
                      CasoLista{&TdmProdutos::quProdLocal, "LESTATUSPEDIDO", "7", "7 - Retorno Locação"},
                      CasoLista{&TdmProdutos::quProdLocal, "LEORIGEM", "C", "Composição"}));

TEST_F(CadastrosProduto, OsFabricantesSaoOsParceirosDeTipoBForaDasClassificacoes5EZ)
{
    // ACME has no classification, and a null one must not shut it out. BETA is left out by its Z
    // and GAMA by its type F.
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00001', 'B', 'ACME')");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FOCLASSIFICACAO) values ('00002', 'B', 'BETA', 'Z')");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00003', 'F', 'GAMA')");
    P().quFabricante.Open();
    QStringList nomes;
    for (P().quFabricante.First(); !P().quFabricante.Eof(); P().quFabricante.Next())
        nomes << P().quFabricante.FieldByName("FNOME").AsString();
    EXPECT_EQ(nomes, QStringList{"ACME"});
}

// The makers and vehicle models by product type read the product lines (AUGC05LB): ACME has lines of types 7
// (model 10) and 8 (model 30), BETA one of type 8 (model 20), GAMA none.
TEST_F(CadastrosProduto, FabricantesEModelosPelasLinhasDoTipo)
{
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00001', 'B', 'ACME')");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00002', 'B', 'BETA')");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00003', 'B', 'GAMA')");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00004', 'F', 'DELTA')");
    for (const char* m : {"(10, 'MODELO A')", "(20, 'MODELO B')", "(30, 'MODELO C')"})
        Executa(QString("insert into AUGC23EN (ENCODIGO, ENDESCRICAO) values %1").arg(m));
    // Each row is a line's code, its maker, the product type and the vehicle model.
    for (const char* l : {"(1, '00001', 7, 10)", "(2, '00002', 8, 20)", "(3, '00001', 8, 30)"})
        Executa(QString("insert into AUGC05LB (LBCODIGO, FOCODIGO, PNCODIGO, ENCODIGO) values %1").arg(l));
    // Starts from the first row whatever the cursor's position, so a dataset that was reloaded or
    // already read gives its full list.
    const auto coluna = [](db::Query& q, const char* campo) {
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName(campo).AsString();
        return r;
    };
    const struct {
        int tipo;
        QStringList fabricantes;
    } porTipo[] = {{0, {"ACME", "BETA", "GAMA"}}, {7, {"ACME"}}, {8, {"ACME", "BETA"}}, {9, {}}};
    // Type 0 means no filter by type: GAMA is listed without having any line, ACME appears once
    // despite its two, and DELTA stays out because its partner type is F. Type 9 has no lines and
    // gives an empty list.
    for (const auto& c : porTipo) {
        CarregaFabricantesTipo(c.tipo);
        EXPECT_EQ(coluna(P().quFabricante, "FNOME"), c.fabricantes) << c.tipo;
    }
    const struct {
        int tipo;
        const char* fabricante;
        QStringList modelos;
    } porFabricante[] = {{8, "", {"MODELO B", "MODELO C"}}, {8, "00001", {"MODELO C"}}, {0, "00002", {"MODELO B"}},
                         {0, "", {"MODELO A", "MODELO B", "MODELO C"}}, {7, "00002", {}}};
    // The pointer is dereferenced in the loop below, so a null one ends the case here.
    ASSERT_NE(dmParceiros, nullptr);
    for (const auto& c : porFabricante) {
        CarregaModelosTipoFabricante(c.tipo, c.fabricante);
        EXPECT_EQ(coluna(dmParceiros->quVeicModPesq, "ENDESCRICAO"), c.modelos) << c.tipo << " " << c.fabricante;
    }
}

} // namespace
