// The schema against the declared columns, and the pass that brings an older database's tables
// to a new database's: a new database, the base alone brought through a station's first connection, and that
// database after each line of the manual upgrade window, and after all of them in order and the forced run.
#include "BancoEsquema.h"
#include "EsquemaDeclarado.h"
#include "schema/upgrade/Alinhamento.h"
#include "schema/upgrade/Atualizacao.h"
#include "schema/upgrade/Quadros.h"
#include "schema/upgrade/Indices.h"
#include "schema/upgrade/PassosManuais.h"
#include "schema/upgrade/Tamanhos.h"
#include "platform/db/Errors.h"
#include "platform/ui/ScriptedInteraction.h"
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <vector>
#include <QString>
#include <QStringList>

using namespace schema;

namespace teste {

class EsquemaDeclarado : public BancoEsquema {};

TEST_P(EsquemaDeclarado, NovoBancoTemAsColunasDeclaradas)
{
    const QMap<QString, ColunaBanco> colunas = ColunasDoBanco(banco());
    EXPECT_EQ(DiferencasDoDeclarado(banco(), colunas, DiferencasAceitas()), QStringList{});
    // the password columns kept longer than declared, for their protected form
    for (const ColunaDeclarada& d : ColunasDeclaradas()) {
        const QString c = d.tabela + "." + d.coluna;
        if (SegredosMaisLongos().contains(c)) {
            EXPECT_GT(colunas.value(c).tamanho, d.tipo.section('(', 1).section(')', 0, 0).toInt()) << c.toStdString();
        }
    }
}

TEST_P(EsquemaDeclarado, ModeloEOBancoNovo)
{
    EXPECT_EQ(DiferencasDoModelo(banco()), QStringList{})
        << "scripts/newdb /tmp/novo1.fdb --dialect 1 && scripts/newdb /tmp/novo3.fdb --dialect 3 &&"
           " tools/colunas/modelo.py /tmp/novo1.fdb /tmp/novo3.fdb > src/schema/upgrade/AlinhamentoModelo.cpp";
}

TEST_P(EsquemaDeclarado, BaseSoAtualizadaEUmBancoNovo)
{
    const QStringList novo = ObjetosDoModelo();
    Reabrir(BaseSoAtualizada(Dialeto()));
    EXPECT_EQ(DiferencasDoDeclarado(banco(), DiferencasAceitas()), QStringList{});
    // a new database is made with the index catalogue; an older one gets it from the upgrade window's link
    CriarIndicesCatalogo(e());
    e().CommitRetaining();
    EXPECT_EQ(Diferenca(novo, Objetos()), QStringList{});
}

// An up-to-date database's connection reads whether the model changed and nothing more: the comparison runs only
// when the model is new to the database or the run changed the schema.
TEST_P(EsquemaDeclarado, ConexaoDeUmBancoEmDiaNaoCompara)
{
    AtualizarNaConexao(Novo());
    e().CommitRetaining();
    EXPECT_FALSE(rastro.join("\n").contains("AlinharAoNovoBanco")) << "an up-to-date database is not compared again";
    // a new model (a program whose tables changed): compared once, and the digest written
    copia->Exec("comment on sequence GEN_ESQUEMAMODELO is '0'");
    rastro.clear();
    AtualizarNaConexao(Novo());
    e().CommitRetaining();
    EXPECT_TRUE(rastro.join("\n").contains("AlinharAoNovoBanco"));
    EXPECT_EQ(Valor("select cast(rdb$description as varchar(40)) from rdb$generators"
                    " where rdb$generator_name = 'GEN_ESQUEMAMODELO'"), QString::number(AssinaturaModelo()));
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join("\n").toStdString();
}

// Every column an index of the module's lists names exists in a new database, so every index can be made.
TEST_P(EsquemaDeclarado, IndicesNomeiamColunasQueExistem)
{
    const QMap<QString, ColunaBanco> colunas = ColunasDoBanco(banco());
    QStringList faltam;
    auto confere = [&](const QString& tabela, const QString& lista, const QString& indice) {
        for (const QString& c : lista.split(',', Qt::SkipEmptyParts))
            if (!colunas.contains(tabela.toUpper() + "." + c.trimmed().toUpper()))
                faltam << indice + ": " + tabela.toUpper() + "." + c.trimmed().toUpper();
    };
    for (const IndiceCatalogo& i : CatalogoIndices())
        if (!i.computado)
            confere(i.tabela, i.colunas, i.nome);
    for (const IndicePerformance& i : IndicesPerformance())
        confere(i.tabela, i.colunas, i.nome);
    EXPECT_EQ(faltam, QStringList{});
}

// An older database's columns: a shorter one widened, texts of numbers and of amounts converted with their values
// (the comma of an amount read as its decimal point), a number to a text; a text whose values a number cannot hold
// left as it was and named.
TEST_P(EsquemaDeclarado, ColunasDeUmBancoAntigoConvertidasSemPerderValores)
{
    // the product columns as an older program made them (the grid trigger that copies them set aside meanwhile)
    const QString gatilho = Valor("select rdb$trigger_source from rdb$triggers where rdb$trigger_name = 'TR_ACEC11CP_CARACT_1'");
    ASSERT_FALSE(gatilho.isEmpty());
    copia->Exec("alter trigger TR_ACEC11CP_CARACT_1 as begin end");
    for (const char* c : {"PREXPORTACAO VARCHAR(10)", "PRGARANTIA VARCHAR(20)", "MGCODIGO INTEGER", "PRSITEFABRICANTE VARCHAR(60)",
                          "PRIMPORTACAO VARCHAR(10)"}) {
        copia->Exec(QString("alter table ACEC1101 drop %1").arg(QString(c).section(' ', 0, 0)));
        copia->Exec(QString("alter table ACEC1101 add %1").arg(c));
    }
    copia->Exec("alter trigger TR_ACEC11CP_CARACT_1 " + gatilho);
    copia->Exec("create index IDX_ACEC1101_GARANTIA_TESTE on ACEC1101 (PRGARANTIA)");
    copia->Exec("insert into ACEC1101 (CODIGO, DESCRICAO, PREXPORTACAO, PRGARANTIA, MGCODIGO, PRSITEFABRICANTE,"
                " PRIMPORTACAO) values ('P1', 'UM', '1234,56', '30', 7, 'www.fabricante.com.br', ' 12.5 ')");
    copia->Exec("insert into ACEC1101 (CODIGO, DESCRICAO, PREXPORTACAO, PRGARANTIA, PRIMPORTACAO)"
                " values ('P2', 'DOIS', '', null, 'seis')");
    Novo();
    const QStringList restantes = AlinharAoNovoBanco(e(), Alcance::Colunas);
    e().CommitRetaining();
    Novo();
    EXPECT_EQ(restantes, QStringList{"ACEC1101.PRIMPORTACAO: 1 linha(s) com valor que o tipo DOUBLE PRECISION não guarda"});
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].contains("ACEC1101.PRIMPORTACAO")) << avisos[0].toStdString();
    const QMap<QString, ColunaBanco> c = ColunasDoBanco(banco());
    EXPECT_EQ(c["ACEC1101.PREXPORTACAO"].tipo, 27);
    EXPECT_EQ(c["ACEC1101.PRGARANTIA"].tipo, 7);
    EXPECT_EQ(c["ACEC1101.MGCODIGO"].tipo, 37);
    EXPECT_EQ(c["ACEC1101.PRSITEFABRICANTE"].tamanho, 150);
    EXPECT_EQ(c["ACEC1101.PRIMPORTACAO"].tipo, 37) << "left as it was";
    EXPECT_EQ(Linhas("select CODIGO, PREXPORTACAO, PRGARANTIA, MGCODIGO, PRSITEFABRICANTE, PRIMPORTACAO from ACEC1101"
                     " order by CODIGO"),
              "P1 1234.56 30 7 www.fabricante.com.br 12.5, P2 - - - - seis");
    EXPECT_EQ(Inteiro("select count(*) from rdb$index_segments where rdb$index_name = 'IDX_ACEC1101_GARANTIA_TESTE'"
                      " and rdb$field_name = 'PRGARANTIA'"), 1) << "the column's index comes back";
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'ACEC1101'"
                      " and rdb$field_name starting with 'ZT_'"), 0) << "no work column stays";
    EXPECT_EQ(Valor("select rdb$trigger_source from rdb$triggers where rdb$trigger_name = 'TR_ACEC11CP_CARACT_1'"),
              gatilho.trimmed()) << "the trigger that reads the columns is whole again";
    EXPECT_EQ(Inteiro("select count(*) from rdb$dependencies where rdb$dependent_name = 'TR_ACEC11CP_CARACT_1'"
                      " and rdb$field_name = 'PREXPORTACAO'"), 1);
    // what was left is named again at the administrator's next connection, until it is put right
    copia->Exec("comment on sequence GEN_ESQUEMAMODELO is '0'");
    avisos.clear();
    AtualizarNaConexao(Novo());
    e().CommitRetaining();
    EXPECT_EQ(avisos.size(), 1);
    copia->Exec("update ACEC1101 set PRIMPORTACAO = '6' where CODIGO = 'P2'");
    avisos.clear();
    AtualizarNaConexao(Novo());
    e().CommitRetaining();
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join("\n").toStdString();
    EXPECT_EQ(Linhas("select PRIMPORTACAO from ACEC1101 where CODIGO = 'P2'"), "6.00");
    EXPECT_EQ(Valor("select cast(rdb$description as varchar(40)) from rdb$generators"
                    " where rdb$generator_name = 'GEN_ESQUEMAMODELO'"), QString::number(AssinaturaModelo()));
}

// The options the upgrade adds to the company with a default: a company row written before them reads the default.
TEST_P(EsquemaDeclarado, EmpresaAntigaRecebeOPadraoDasOpcoesNovas)
{
    Reabrir(BaseSo(Dialeto()));
    copia->Exec("insert into EA (CODIGO, NOME) values ('01', 'EMPRESA ANTIGA')");
    AtualizarNaConexao(Novo());
    e().CommitRetaining();
    const char* consulta = "select PVIMPORTAENTRADA, UGDIASMEDIACOTACAO, ATMODOINSERIRPECA, UGFILTRAFILIAL, GPQTDEPV from EA";
    EXPECT_EQ(Linhas(consulta), "S 0 0 N N");
    // a database an earlier program upgraded kept them null: the next comparison gives them too
    copia->Exec("update EA set PVIMPORTAENTRADA = null, UGDIASMEDIACOTACAO = null, UGFILTRAFILIAL = 'S'");
    AlinharAoNovoBanco(Novo(), Alcance::Colunas);
    e().CommitRetaining();
    EXPECT_EQ(Linhas(consulta), "S 0 0 S N") << "a value the company chose stays";
}

// Line 104 on a database whose bids a line of 2003 made again with their foreign key to the due-date tables: the
// key is taken off around the change and put back, so every column is widened at the first try.
TEST_P(EsquemaDeclarado, CodigosDeVencimentoAlargadosComAChaveEstrangeiraNoCaminho)
{
    Reabrir(BaseSo(Dialeto()));
    Esquema& e = Novo();
    e.Ctx().MostraPergunta = [](const QString&, const QStringList& r) { return r.value(0); };
    ASSERT_TRUE(ExecutarLinhaAtualizacao(e, 23));
    ASSERT_EQ(Inteiro("select count(*) from rdb$relation_constraints where rdb$constraint_name = 'FK_ACLC01LITABVENC'"), 1);
    ASSERT_EQ(Inteiro("select f.rdb$character_length from rdb$relation_fields rf join rdb$fields f"
                      " on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = 'ACLC01LI'"
                      " and rf.rdb$field_name = 'TVCODIGO'"), 2);
    QStringList perguntas;
    Novo().Ctx().MostraPergunta = [&](const QString& p, const QStringList& r) {
        perguntas << p;
        return r.value(0);
    };
    avisos.clear();
    ExecutarLinhaAtualizacao(this->e(), 104);
    EXPECT_EQ(perguntas.size(), 1) << perguntas.join("\n").toStdString();
    EXPECT_EQ(avisos, QStringList{"Operação efetuada com sucesso!"});
    for (const CampoTamanho& c : CamposTabelaVencimento())
        if (Inteiro(QString("select count(*) from rdb$relation_fields where rdb$relation_name = '%1' and"
                            " rdb$field_name = '%2'").arg(c.tabela, c.campo)) == 1) {
            EXPECT_GE(Inteiro(QString("select f.rdb$character_length from rdb$relation_fields rf join rdb$fields f"
                                      " on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = '%1'"
                                      " and rf.rdb$field_name = '%2'").arg(c.tabela, c.campo)), 5)
                << c.tabela << "." << c.campo;
        }
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_constraints where rdb$constraint_name = 'FK_ACLC01LITABVENC'"), 1)
        << "the foreign key comes back";
}

// An older layout's domains and defaults: a money column without its domain (so without its default of 0) or with
// it where a new database has the plain type, a default that a new database's column has not and one it lacks (the
// current moment among them). The whole comparison gives each column the new database's, and every value stays.
TEST_P(EsquemaDeclarado, DominiosEPadroesDeUmLayoutAntigoVoltamAosDoBancoNovo)
{
    const QMap<QString, QString> novo = CatalogoDoModelo();
    const QStringList colunas{"COL|ACLC01LI|LIVALORTOTAL", "COL|ACLC01LI|LIDATAABERTURA", "COL|ACLC01LIPR|LIPRVENCIDO",
                              "COL|ADEC01DE|DEVALORBONUS", "COL|ADEC01DE|DEFILAIMPRESSAO"};
    copia->Exec("insert into ACLC01LI (LICODIGO, CLCODIGO, LIVALORTOTAL) values (1, '00001', 1234.5)");
    copia->Exec("insert into ADEC01DE (DELOCAL, DECODIGO, DEVALORBONUS, DEFILAIMPRESSAO) values ('01', 1, 12.25, 'S')");
    copia->Exec("alter table ACLC01LI alter LIVALORTOTAL type double precision, alter LIDATAABERTURA drop default");
    copia->Exec("alter table ACLC01LIPR alter LIPRVENCIDO drop default");
    copia->Exec("alter table ADEC01DE alter DEVALORBONUS type DOVALOR, alter DEFILAIMPRESSAO set default 'N'");
    Novo();
    const QMap<QString, QString> antes = Catalogo();
    for (const QString& c : colunas)
        ASSERT_NE(antes.value(c), novo.value(c)) << c.toStdString();
    EXPECT_EQ(AlinharAoNovoBanco(Novo(), Alcance::Tudo), QStringList{});
    e().CommitRetaining();
    Novo();
    const QMap<QString, QString> depois = Catalogo();
    for (const QString& c : colunas)
        EXPECT_EQ(depois.value(c), novo.value(c)) << c.toStdString();
    EXPECT_EQ(Linhas("select LIVALORTOTAL from ACLC01LI"), "1234.50");
    EXPECT_EQ(Linhas("select DEVALORBONUS, DEFILAIMPRESSAO from ADEC01DE"), "12.25 S");
}

INSTANTIATE_TEST_SUITE_P(Dialetos, EsquemaDeclarado, ::testing::Values(1, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return "d" + std::to_string(i.param); });

// ---------------------------------------------------------------- every line of the manual window

// What a line adds that a new database has not, on purpose: the objects only the old lines make.
struct Acrescimo {
    int linha;
    const char* objetos;     // a pattern of the lines of Objetos()
};
const Acrescimo acrescimos[] = {
    {8, "^IDX\\|[A-Z0-9]+\\|[A-Z0-9]+X\\|"},                  // the 2003 indexes of documents, orders, operations and groups
    {23, "^GEN\\|GEN_LICODIGO$"},                               // the bids' own generator
    {23, "^IDX\\|ACLC01LI(LD)?\\|FK_"},                          // and foreign keys
    {65, "^TRG\\|"},                                           // the change-date triggers
    {67, "^IDX\\|"},                                           // the performance indexes
    {70, "^PRV\\|[^|]+\\|X\\|"},                                // the execute right on every procedure
    {76, "\\|ACEM14NU(\\||$)"},                                 // the document numbering table
    {78, "^(PRC|TRG)\\|"},                                      // the stock-by-location procedures and triggers
    {78, "SPATUALIZAPOSICAOLOCAL"},
    {79, "^TRG\\|"}, {85, "^TRG\\|"}, {88, "^TRG\\|"}, {93, "^TRG\\|"}, {94, "^TRG\\|"},   // triggers of their own
    {83, "V_OSCOMPLETA"},                                         // the full service-order view
    {105, "^(PRC|TRG)\\|"}, {105, "SPATUALIZAPOSICAOLOCAL"},
};

class LinhaManual : public BancoEsquema {
protected:
    int Dialeto() const override { return GetParam() % 10; }
    int Linha() const { return GetParam() / 10; }
    void SetUp() override { AbrirCopia(BaseSoAtualizada(Dialeto())); }
};

TEST_P(LinhaManual, NaoDeixaOBancoMaisVelhoQueUmNovo)
{
    // every line starts from the same template: its objects are read once
    const QStringList& antes = ObjetosDoModelo();
    ui::ScriptedInteraction tela;
    if (Linha() == 75 || Linha() == 99)
        tela.Cancel(ui::PromptKind::Password);      // a password only the installation knows
    Esquema& e = Novo();
    e.Ctx().MostraPergunta = [](const QString&, const QStringList& respostas) { return respostas.value(0); };
    e.Ctx().Reconectar = [this] { this->e().CommitRetaining(); };
    QStringList erros;
    e.Ctx().MostraErro = [&erros](const QString& t) { erros << t; };
    try {
        ExecutarLinhaDaJanela(e, Linha());
    } catch (const db::EAbort&) {
    }
    e.CommitRetaining();
    for (const QString& a : avisos)
        EXPECT_FALSE(a.startsWith(QStringLiteral("Estes campos ficaram como estavam"))) << a.toStdString();
    Novo();
    // the columns read once for both comparisons
    const QMap<QString, ColunaBanco> colunas = ColunasDoBanco(banco());
    EXPECT_EQ(DiferencasDoDeclarado(banco(), colunas, DiferencasAceitas()), QStringList{});
    QStringList inesperadas;
    for (const QString& d : Diferenca(antes, Objetos(colunas))) {
        bool previsto = false;
        for (const Acrescimo& a : acrescimos)
            if (a.linha == Linha() && d.startsWith("+ ") && QRegularExpression(a.objetos).match(d.mid(2)).hasMatch())
                previsto = true;
        if (!previsto)
            inesperadas << d;
    }
    EXPECT_EQ(inesperadas, QStringList{}) << "line " << Linha();
}

INSTANTIATE_TEST_SUITE_P(Linhas, LinhaManual, ::testing::ValuesIn([] {
                             std::vector<int> v;
                             for (int linha = 0; linha < 106; ++linha)
                                 for (int d : {1, 3})
                                     v.push_back(linha * 10 + d);
                             return v;
                         }()),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return "l" + std::to_string(i.param / 10) + "_d" + std::to_string(i.param % 10);
                         });

// ---------------------------------------------------------------- the manual window worked down, line by line

// What only the old lines leave in the database beside what a new one has, and why it stays (a pattern of the
// names Catalogo() gives).
struct Sobra {
    const char* objeto;
    const char* porque;
};
const Sobra sobrasDaJanela[] = {
    {"^(TAB|COL|PK|PRV\\|[^|]+\\|[SIUDR])\\|ACEM14NU(\\||$)", "line 76's document numbering table, which only it reads"},
    {"^(TAB|COL|PRV\\|[^|]+\\|[SIUDR])\\|V_OSCOMPLETA(\\||$)", "line 83's full service-order view"},
    {"^PRV\\|SPATUALIZAPOSICAOLOCAL(TOTAL)?\\|", "the rights of lines 78 and 105's stock-by-location procedures"},
    // the lines run one after another without the comparison between them: the forced run of line 52 gave the
    // system account the rights of the tables an old line had made again without PUBLIC's; PUBLIC has them back,
    // and the system account's give it nothing PUBLIC has not
    {"^PRV\\|SYSTEMUSER\\|[SIUDR]\\|(ACLC01LI|ACLC01LILD|ACLC01LIPR|ACLC03LD|AUGC19CC)\\|$",
     "the system account's rights the forced run of line 52 gave"},
};

// The lines as this window runs them (the comparison with a new database after each), or as an earlier program ran
// them (the line alone); then the link that updates everything.
class JanelaEmOrdem : public BancoEsquema {
protected:
    int Dialeto() const override { return GetParam() % 10; }
    bool SoALinha() const { return GetParam() / 10 == 1; }
};

// A master who works down the window's list on one database, from its first line to its last, then runs the link
// that updates everything, has every table, column (type, length, NOT NULL, domain, default), key and right of a
// new database in the same form.
TEST_P(JanelaEmOrdem, TodasAsLinhasEOForcadoDeixamOQueUmBancoNovoTem)
{
    const QMap<QString, QString> novo = CatalogoDoModelo();
    Reabrir(BaseSoAtualizada(Dialeto()));
    ui::ScriptedInteraction tela;
    tela.CancelUnscripted = true;     // the passwords only the installation knows
    auto prepara = [this]() -> Esquema& {
        Esquema& e = Novo();
        e.Ctx().MostraPergunta = [](const QString&, const QStringList& respostas) { return respostas.value(0); };
        e.Ctx().Reconectar = [this] { this->e().CommitRetaining(); };
        e.Ctx().MostraErro = [](const QString&) {};
        return e;
    };
    QStringList deixados;
    auto deixou = [&](const QString& onde) {
        for (const QString& a : avisos)
            if (a.startsWith(QStringLiteral("Estes campos ficaram como estavam")))
                deixados << onde + ": " + a;
        avisos.clear();
    };
    for (int linha = 0; linha < int(ListaAtualizacoes().size()); ++linha) {
        Esquema& e = prepara();
        try {
            if (SoALinha())
                ExecutarLinhaAtualizacao(e, linha);
            else
                ExecutarLinhaDaJanela(e, linha);
        } catch (const db::EAbort&) {
        }
        e.CommitRetaining();
        deixou(QString("line %1").arg(linha));
    }
    Esquema& e = prepara();
    AtualizarTudoDaJanela(e);
    e.CommitRetaining();
    deixou("update everything");
    EXPECT_EQ(deixados, QStringList{});
    Novo();
    const QMap<QString, QString> atualizado = Catalogo();
    QStringList diferencas;
    for (auto it = novo.cbegin(); it != novo.cend(); ++it) {
        const auto a = atualizado.constFind(it.key());
        if (a == atualizado.cend())
            diferencas << "missing " + it.key() + (it.value().isEmpty() ? QString() : " (" + it.value() + ")");
        else if (a.value() != it.value())
            diferencas << it.key() + ": new " + it.value() + ", upgraded " + a.value();
    }
    for (auto it = atualizado.cbegin(); it != atualizado.cend(); ++it)
        if (!novo.contains(it.key()) && std::none_of(std::begin(sobrasDaJanela), std::end(sobrasDaJanela), [&](const Sobra& s) {
                return QRegularExpression(s.objeto).match(it.key()).hasMatch();
            }))
            diferencas << "extra " + it.key() + (it.value().isEmpty() ? QString() : " (" + it.value() + ")");
    EXPECT_EQ(diferencas, QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Caminhos, JanelaEmOrdem, ::testing::Values(1, 3, 11, 13),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(i.param / 10 ? "so_a_linha" : "janela") + "_d" + std::to_string(i.param % 10);
                         });

} // namespace teste
