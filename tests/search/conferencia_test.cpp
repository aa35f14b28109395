// Checks written from what the generic search must do, each expected value worked out by hand beside its case:
// the kinds' tables, titles and catalogues, their fields and columns, the rows each kind may show, the rows a
// search finds and their order by match mode, the window's answers, files and presets.
#include "support/ApoioBusca.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/StatusPanels.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaProdutos.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaInterno.h"
#include "auxiliary/uDataOut.h"
#include "platform/siblings/Siblings.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uPesquisaTransporte.h"
#include "search/uPesquisaFinanceiro.h"
#include "search/uFormDinamica.h"
#include "search/uPesquisaVendas.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaContatos.h"
#include "search/uPesquisaListas.h"
#include "search/uPesquisaAssistencia.h"
#include "search/uPesquisaLembretes.h"
#include "search/uPesquisaNumeroSerie.h"
#include "search/uServicosPesquisa.h"
#include "platform/db/Errors.h"
#include "platform/ui/Guard.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QDate>
#include <QRegularExpression>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextStream>
#include <QToolButton>
#include <memory>

namespace {

using teste::Filho;
using teste::Roteiro;

// ---------------------------------------------------------------- the kinds' tables, titles and catalogues
struct CasoTipo {
    // Has to equal the row's position in the table, because the test compares the enumeration's
    // value with the index.
    TTipoPesquisa tipo;
    const char* tabela;      // nullptr: no definition
    const char* titulo;
    const char* catalogo;    // "" none
};
// The rows are pulled in between the braces, so the included text must be a plain list of
// initialisers separated by commas, in the order of the enumeration.
const CasoTipo kTipos[] = {
#include "conferencia_tipos.inc"
};

TEST(ConferenciaTipos, CadaTipoComSuaTabelaTituloECatalogo)
{
    // 159 kinds, in the enumeration's order, each with the table, title and field catalogue of its row.
    ASSERT_EQ(std::size(kTipos), size_t(iQuantidadeTiposPesquisa));
    for (size_t i = 0; i < std::size(kTipos); ++i) {
        const auto& c = kTipos[i];
        SCOPED_TRACE(DefinicaoTipo(c.tipo).nome);
        EXPECT_EQ(int(c.tipo), int(i)) << "the enumeration's value";
        const auto& d = DefinicaoTipo(c.tipo);
        // A kind without a definition has a null table in both places. Its title and catalogue are
        // not compared, and the loop moves on before a null pointer is turned into text.
        if (!c.tabela) {
            EXPECT_EQ(d.tabela, nullptr);
            continue;
        }
        ASSERT_NE(d.tabela, nullptr);
        EXPECT_EQ(QString::fromUtf8(d.tabela), QString::fromUtf8(c.tabela));
        EXPECT_EQ(QString::fromUtf8(d.titulo), QString::fromUtf8(c.titulo));
        const QString catalogo = QString::fromUtf8(c.catalogo);
        // The catalogue column carries three cases in one text: empty expects the origin Nenhum,
        // "quConsulta" expects the origin Consulta, and any other text is the catalogue's own
        // name.
        if (catalogo.isEmpty())
            EXPECT_EQ(d.origem, TOrigemCatalogo::Nenhum);
        else if (catalogo == "quConsulta")
            EXPECT_EQ(d.origem, TOrigemCatalogo::Consulta);
        else
            EXPECT_EQ(QString::fromUtf8(d.catalogo ? d.catalogo : ""), catalogo);
    }
}

// ---------------------------------------------------------------- the code tables of result columns
struct CasoCodigo {
    const char* coluna;
    const char* codigo;
    const char* texto;
};
// Also filled by inclusion between the braces, one row for each column and code, so a column with
// several codes appears several times.
const CasoCodigo kCodigos[] = {
#include "conferencia_codigos.inc"
};

TEST(ConferenciaTipos, TabelasDeCodigosDasColunas)
{
    // Each code shows its text; a code not listed shows as empty.
    auto tabelaDa = [](const QString& coluna) -> QString {
        // Takes the first display entry that has a code table and whose column matches without
        // regard to case. Entries without a table are passed over, as a column may be listed for
        // its format alone. An empty result is caught by the assertion below, which names the
        // column.
        for (const auto& e : ExibicaoColunas())
            if (e.tabela && QString::fromUtf8(e.coluna).compare(coluna, Qt::CaseInsensitive) == 0)
                return QString::fromUtf8(e.tabela);
        return {};
    };
    for (const auto& c : kCodigos) {
        const QString tabela = tabelaDa(c.coluna);
        ASSERT_FALSE(tabela.isEmpty()) << c.coluna;
        EXPECT_EQ(TextoCodigoExibicao(tabela, c.codigo), QString::fromUtf8(c.texto)) << c.coluna << " " << c.codigo;
        // "Q9" stands for a code that none of the tables lists: it has to give an empty text and
        // not the raw code.
        EXPECT_EQ(TextoCodigoExibicao(tabela, "Q9"), "") << c.coluna;
    }
}

TEST(ConferenciaTipos, CoresDasLinhas)
{
    // Cash accounts of mode "S": 16773087; contracts linked "C": 16771022.
    bool caixa = false, contrato = false;
    // Each flag takes the result of the colour comparison, not just true, so a matching row with a
    // wrong colour leaves it false. Should two rows match, the last one decides.
    for (const auto& c : CoresLinhas()) {
        if (c.tipo == tpCXConta && QString(c.coluna).toUpper() == "XCMODO" && QString(c.valor) == "S")
            caixa = c.cor == 16773087;
        if (c.tipo == tpAssContrato && QString(c.coluna).toUpper() == "ACVINCULO" && QString(c.valor) == "C")
            contrato = c.cor == 16771022;
    }
    EXPECT_TRUE(caixa);
    EXPECT_TRUE(contrato);
}

// ---------------------------------------------------------------- a window over the template database
class Conferencia : public teste::SessaoBusca {
protected:
    void SetUp() override
    {
        // The base session comes first, as the rest builds on it. The layout pause is cut to 1 so
        // that the tests do not wait for it, and the grid files are directed to the test's own
        // folder.
        teste::SessaoBusca::SetUp();
        RegistrarServicosGradeLayout();
        iPausaGradeLayout = 1;
        sCaminhoDbgd = Pasta();
    }
    void TearDown() override
    {
        // The window goes first because it uses the session's connection. The global pointer held
        // the same address without owning it, so it is cleared at once, and the search texts are
        // emptied because they are globals that the next test would inherit.
        janela.reset();
        fmPesquisaGeral = nullptr;
        sInstrucaoSQLObrigatoria.clear();
        sCamposAdicionaisSQL.clear();
        sSQLFinal.clear();
        sSQLTemporario.clear();
        sClienteAuxiliar.clear();
        iPausaGradeLayout = 1000;
        // a window a close released goes before the session it was built on
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        teste::SessaoBusca::TearDown();
    }
    // The window of the kind built as an entry function builds it, not shown.
    bool Abre(TTipoPesquisa tipo)
    {
        // Destroys the previous window before the next one is built. Assigning the new one
        // directly would construct it while the old one still lives and the global still points to
        // it.
        janela.reset();
        janela = std::make_unique<TfmPesquisaGeral>();
        // The global is set before the arrays are filled, since the search code may reach the
        // window through it and not through a parameter. Ownership stays with the smart pointer.
        fmPesquisaGeral = janela.get();
        return janela->PreencherArraysPesquisa(tipo, false);
    }
    static void Onde(QWidget* w, const QString& modo)
    {
        // The window has several groups of radio buttons, so the caption alone is not enough: the
        // parent's name must also start with "rgOnde". An unknown mode is reported as a failure
        // and leaves the former choice in place.
        for (auto* r : w->findChildren<QRadioButton*>())
            if (r->text() == modo && r->parentWidget() && r->parentWidget()->objectName().startsWith("rgOnde")) {
                r->setChecked(true);
                return;
            }
        ADD_FAILURE() << "no match mode " << modo.toStdString();
    }
    static void Ordem(QWidget* w, const QString& titulo)
    {
        // Works like Onde, but on the order group. The prefix matters here because the captions
        // are field titles, which other controls may show as well.
        for (auto* r : w->findChildren<QRadioButton*>())
            if (r->text() == titulo && r->parentWidget() && r->parentWidget()->objectName().startsWith("rgOrdem")) {
                r->setChecked(true);
                return;
            }
        ADD_FAILURE() << "no order " << titulo.toStdString();
    }
    // Searches and gives the column of every row found, in order.
    QStringList Busca(const QString& coluna)
    {
        // Calls the button's handler directly on a window that is not shown. A query that did not
        // open gives "(closed)", which a test can tell apart from the empty list of a search that
        // ran and found nothing.
        janela->bbPesquisaClick();
        QStringList r;
        if (!janela->quConsulta.Active())
            return {"(closed)"};
        // Values are trimmed because fixed-width text columns come back padded with blanks, which
        // would never equal the short codes in the expectations.
        for (janela->quConsulta.First(); !janela->quConsulta.Eof(); janela->quConsulta.Next())
            r << janela->quConsulta.FieldByName(coluna).AsString().trimmed();
        return r;
    }
    void Campo(int i, const QString& texto) { janela->mdCampo[i]->SetText(texto); }
    static QString Painel(QWidget* d, int i) { return Filho<ui::StatusPanels>(d, "stInformacao")->Panels(i).Text(); }

    void Ramos()
    {
        // The descriptions are chosen to tell the match modes apart. FERRO stands at the start of
        // 003, at the end of 002 and inside a word in 005, FERRAGENS shares just its first four
        // letters, and PADARIA matches none of the words searched. 003 and 010 both hold VELHO, in
        // different places.
        for (const char* sql : {"insert into RAMO (COD_RAMO, DESC_RAMO, RAID) values ('001', 'FERRAGENS SILVA', 'C')",
                                "insert into RAMO (COD_RAMO, DESC_RAMO, RAID) values ('002', 'MOVEIS FERRO', 'C')",
                                "insert into RAMO (COD_RAMO, DESC_RAMO, RAID) values ('003', 'FERRO VELHO', 'C')",
                                "insert into RAMO (COD_RAMO, DESC_RAMO, RAID) values ('004', 'PADARIA', 'C')",
                                "insert into RAMO (COD_RAMO, DESC_RAMO, RAID) values ('005', 'AFERRO', 'C')",
                                "insert into RAMO (COD_RAMO, DESC_RAMO, RAID) values ('010', 'VELHO OESTE', 'C')"})
            Executa(sql);
    }
    std::unique_ptr<TfmPesquisaGeral> janela;
};

// ---------------------------------------------------------------- fields and columns of the kinds
struct CampoEsperado {
    const char* campo;
    const char* titulo;
    char tipo;
    int tamanho;
    // The field's lookup code. The window tests show three cases of it: 0 hides the button beside
    // the field, 1 shows it, and 1001 replaces the edit by a drop-down list.
    int pesquisa;
};
struct ColunaEsperada {
    const char* campo;
    const char* titulo;
    int largura;
};
struct CasoCampos {
    TTipoPesquisa tipo;
    std::vector<CampoEsperado> campos;
    std::vector<const char*> ligacoes;
    std::vector<ColunaEsperada> grade;
};

TEST_F(Conferencia, CamposLigacoesEColunasDosTipos)
{
    // The table is included inside the function, so its rows are built when the test runs and may
    // hold vectors of different lengths: fields, joins and grid columns differ from kind to kind.
    const std::vector<CasoCampos> casos = {
#include "conferencia_campos.inc"
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(DefinicaoTipo(c.tipo).nome);
        janela = std::make_unique<TfmPesquisaGeral>();
        fmPesquisaGeral = janela.get();
        // A kind that cannot be built is reported and skipped, so one bad row does not hide the
        // results of the kinds after it.
        if (!janela->PreencherArraysPesquisa(c.tipo, true)) {
            ADD_FAILURE() << "kind not built";
            continue;
        }
        QStringList campos, titulos, tipos, grade, titulosGrade, ligacoes;
        QList<int> tamanhos, pesquisas, larguras;
        for (const auto& f : c.campos) {
            campos << QString::fromUtf8(f.campo);
            titulos << QString::fromUtf8(f.titulo);
            tipos << QString(QChar(f.tipo));
            tamanhos << f.tamanho;
            pesquisas << f.pesquisa;
        }
        for (const auto& g : c.grade) {
            grade << QString::fromUtf8(g.campo);
            titulosGrade << QString::fromUtf8(g.titulo);
            larguras << g.largura;
        }
        for (const char* l : c.ligacoes)
            ligacoes << QString::fromUtf8(l);
        // The window's parallel arrays may be longer than the list of fields, so they are cut to
        // the first n entries before comparing. The titles above n are not cut: an extra field in
        // the window would show up in that comparison.
        const int n = int(c.campos.size());
        EXPECT_EQ(janela->Titulos, titulos);
        EXPECT_EQ(janela->Campos.mid(0, n), campos);
        EXPECT_EQ(janela->Tipos.mid(0, n), tipos);
        EXPECT_EQ(janela->Tamanhos.mid(0, n), tamanhos);
        EXPECT_EQ(janela->Pesquisas.mid(0, n), pesquisas);
        // The grid's field list is compared whole and fixes the number of columns; the titles and
        // widths beside it are then cut to that number.
        EXPECT_EQ(janela->CamposGrade, grade);
        EXPECT_EQ(janela->TitulosGrade.mid(0, grade.size()), titulosGrade);
        EXPECT_EQ(janela->LargurasGrade.mid(0, grade.size()), larguras);
        QStringList ligacoesJanela;
        // Joins are compared after trimming both sides, so blanks at either end do not count,
        // while a difference inside the text or in the order of the joins does.
        for (const auto& l : janela->Ligacoes)
            ligacoesJanela << l.trimmed();
        QStringList esperadas;
        for (const auto& l : ligacoes)
            esperadas << l.trimmed();
        EXPECT_EQ(ligacoesJanela, esperadas);
    }
}

// One table text is split into three parts that the search uses separately. The second kind has no
// alias and is opened after one that has, so a leftover alias from the first would be noticed.
TEST_F(Conferencia, NomesDaTabelaEApelido)
{
    // "AUGC40RB Rec": name AUGC40RB, whole "AUGC40RB Rec", alias Rec; "ramo": name and whole ramo, no alias.
    ASSERT_TRUE(Abre(tpRecibo));
    EXPECT_EQ(janela->PesqNomeTabela, "AUGC40RB");
    EXPECT_EQ(janela->PesqNomeTabelaApelido, "AUGC40RB Rec");
    EXPECT_EQ(janela->PesqApelido, "Rec");
    ASSERT_TRUE(Abre(tpRamo));
    EXPECT_EQ(janela->PesqNomeTabela, "ramo");
    EXPECT_EQ(janela->PesqNomeTabelaApelido, "ramo");
    EXPECT_EQ(janela->PesqApelido, "");
    ASSERT_TRUE(Abre(tpMateriaPrima));   // "acec1101 pr " trimmed
    EXPECT_EQ(janela->PesqNomeTabela, "acec1101");
    EXPECT_EQ(janela->PesqNomeTabelaApelido, "acec1101 pr");
    EXPECT_EQ(janela->PesqApelido, "pr");
}

// ---------------------------------------------------------------- the rows a search finds, by match mode and order
TEST_F(Conferencia, ModosDeBuscaEOrdem)
{
    Ramos();
    ASSERT_TRUE(Abre(tpRamo));
    // Field 1 "Ramo" (desc_Ramo, at most 30). Order item 0: Cod_Ramo.
    // "Contendo" FERRO: 002 MOVEIS FERRO, 003 FERRO VELHO, 005 AFERRO.
    Campo(1, "ferro");
    Onde(janela.get(), QString::fromUtf8("Contendo"));
    EXPECT_EQ(Busca("Cod_Ramo"), QStringList({"002", "003", "005"}));
    // "Começando com" FERR (4 < 29): like FERR%: 001 FERRAGENS SILVA, 003 FERRO VELHO.
    Campo(1, "FERR");
    Onde(janela.get(), QString::fromUtf8("Começando com"));
    EXPECT_EQ(Busca("Cod_Ramo"), QStringList({"001", "003"}));
    // "Terminando com" FERRO: like %FERRO: 002, 005.
    Campo(1, "FERRO");
    Onde(janela.get(), QString::fromUtf8("Terminando com"));
    EXPECT_EQ(Busca("Cod_Ramo"), QStringList({"002", "005"}));
    // "Por Palavra" "velho ferro": both words contained: 003 only.
    Campo(1, "velho ferro");
    Onde(janela.get(), QString::fromUtf8("Por Palavra"));
    EXPECT_EQ(Busca("Cod_Ramo"), QStringList({"003"}));
    // "Contendo" VELHO ordered by "Ramo": FERRO VELHO (003) before VELHO OESTE (010).
    Campo(1, "VELHO");
    Onde(janela.get(), QString::fromUtf8("Contendo"));
    // The choice stays until another is made, so the last search below, with nothing typed, is
    // sorted by Ramo too. The match mode also carries over from one search to the next.
    Ordem(janela.get(), "Ramo");
    EXPECT_EQ(Busca("Cod_Ramo"), QStringList({"003", "010"}));
    // Nothing typed: every row, by Ramo: AFERRO, FERRAGENS SILVA, FERRO VELHO, MOVEIS FERRO, PADARIA, VELHO OESTE.
    Campo(1, "");
    EXPECT_EQ(Busca("Cod_Ramo"), QStringList({"005", "001", "003", "002", "004", "010"}));
}

TEST_F(Conferencia, ComecandoComPeloTamanhoDoCampo)
{
    Ramos();
    ASSERT_TRUE(Abre(tpRamo));
    Onde(janela.get(), QString::fromUtf8("Começando com"));
    // Field 0 "Código" (Cod_Ramo, at most 3): "0" (2 short) is like 0%: every row; "00" (one short) is like 00
    // alone: no code is "00"; "001" (the whole length) is like 001: row 001.
    Campo(0, "0");
    EXPECT_EQ(Busca("Cod_Ramo"), QStringList({"001", "002", "003", "004", "005", "010"}));
    Campo(0, "00");
    EXPECT_EQ(Busca("Cod_Ramo"), QStringList());
    Campo(0, "001");
    EXPECT_EQ(Busca("Cod_Ramo"), QStringList({"001"}));
}

TEST_F(Conferencia, CampoInteiroComparaPorIgualdade)
{
    // Kind tpTipoDocumentoCR: field 0 "idCodigo" I; only idid 'R'.
    for (const char* sql : {"insert into AUGC72ID (IDCODIGO, IDID, IDTEXTO, IDDIAS) values (1, 'R', 'BOLETO', 0)",
                            "insert into AUGC72ID (IDCODIGO, IDID, IDTEXTO, IDDIAS) values (12, 'R', 'CHEQUE', 0)",
                            "insert into AUGC72ID (IDCODIGO, IDID, IDTEXTO, IDDIAS) values (21, 'R', 'CARTAO', 0)",
                            "insert into AUGC72ID (IDCODIGO, IDID, IDTEXTO, IDDIAS) values (31, 'P', 'DUPLICATA', 0)"})
        Executa(sql);
    ASSERT_TRUE(Abre(tpTipoDocumentoCR));
    Campo(0, "1");
    // A containing match would also have found 12 and 21, which is why those codes are among the
    // rows.
    EXPECT_EQ(Busca("idCodigo"), QStringList({"1"})) << "equality, not containing";
    Campo(0, "0");
    EXPECT_EQ(Busca("idCodigo"), QStringList({"1", "12", "21"})) << "zero adds no condition";
    Campo(0, "abc");
    EXPECT_EQ(Busca("idCodigo"), QStringList({"1", "12", "21"})) << "not a number adds no condition";
    // The sister kind reads the same table but keeps the rows with IDID 'P'. With nothing typed it
    // lists code 31 alone, the one row that the searches above leave out.
    ASSERT_TRUE(Abre(tpTipoDocumentoCP));
    EXPECT_EQ(Busca("idCodigo"), QStringList({"31"}));
}

TEST_F(Conferencia, CampoDataComparaPorIgualdadeEVazioNaoFiltra)
{
    // tpContatoFornecedor: field 3 "Data Contato" (DATA_VISITA, D), only idOrigem 'F'.
    for (const char* sql :
         {"insert into CADCOM (COD_CLI, SEQUENCIA, DATA_VISITA, RESUMIDA, IDORIGEM) values ('00001', 1, '2024-03-15', 'A', 'F')",
          "insert into CADCOM (COD_CLI, SEQUENCIA, DATA_VISITA, RESUMIDA, IDORIGEM) values ('00001', 2, '2024-03-16', 'B', 'F')",
          "insert into CADCOM (COD_CLI, SEQUENCIA, DATA_VISITA, RESUMIDA, IDORIGEM) values ('00001', 3, '2024-03-15', 'C', 'C')"})
        Executa(sql);
    ASSERT_TRUE(Abre(tpContatoFornecedor));
    EXPECT_EQ(janela->mdCampo[3]->GetEditMask(), "!99/99/99;1;_");
    // Three pairs of digits and two slashes make 8 characters, the longest text that the mask
    // allows.
    EXPECT_EQ(janela->mdCampo[3]->maxLength(), 8);
    Campo(3, "15/03/24");
    EXPECT_EQ(Busca("sequencia"), QStringList({"1"}));
    Campo(3, "");
    // A cleared date field does not read as an empty text but as blanks around the two slashes.
    // The search has to treat that form as nothing typed, or it would try to convert it into a
    // date.
    EXPECT_EQ(janela->mdCampo[3]->Text(), "  /  /  ");
    Busca("sequencia");
    // Both rows of origin 'F' are found. The third row has origin 'C' and is left out by the kind
    // itself, although its date equals that of the first.
    EXPECT_EQ(janela->quConsulta.RecordCount(), 2) << "an empty date adds no condition";
}

TEST_F(Conferencia, DataInvalidaAvisaENaoFiltra)
{
    // Set up before the search, so that the warning lands in its record and not in a real message
    // box that would wait for a click.
    ui::ScriptedInteraction tela;
    for (const char* sql :
         {"insert into CADCOM (COD_CLI, SEQUENCIA, DATA_VISITA, RESUMIDA, IDORIGEM) values ('00001', 1, '2024-03-15', 'A', 'F')",
          "insert into CADCOM (COD_CLI, SEQUENCIA, DATA_VISITA, RESUMIDA, IDORIGEM) values ('00001', 2, '2024-03-16', 'B', 'F')"})
        Executa(sql);
    ASSERT_TRUE(Abre(tpContatoFornecedor));
    // February has no 31st. The text fits the mask but is no date, so the search warns, drops the
    // condition and still runs, which gives both rows.
    Campo(3, "31/02/24");
    Busca("sequencia");
    EXPECT_TRUE(tela.MessageTexts().join("|").contains(QString::fromUtf8("Valor não trata-se de um tipo data")))
        << tela.MessageTexts().join("|").toStdString();
    EXPECT_EQ(janela->quConsulta.RecordCount(), 2);
}

// ---------------------------------------------------------------- the rows each kind may show
class ConferenciaParceiros : public Conferencia {
protected:
    void SetUp() override
    {
        Conferencia::SetUp();
        // code, kind, classification
        for (const char* sql : {"insert into AUGC0501 (FCOD, FTIPO, FNOME, FOCLASSIFICACAO) values ('00001', 'F', 'FORN UM', null)",
                                "insert into AUGC0501 (FCOD, FTIPO, FNOME, FOCLASSIFICACAO) values ('00002', 'T', 'TRANSP DOIS', 'A')",
                                "insert into AUGC0501 (FCOD, FTIPO, FNOME, FOCLASSIFICACAO) values ('00003', 'T', 'TRANSP INATIVO', '5')",
                                "insert into AUGC0501 (FCOD, FTIPO, FNOME, FOCLASSIFICACAO) values ('00004', 'V', 'VENDEDOR', null)",
                                "insert into AUGC0501 (FCOD, FTIPO, FNOME, FOCLASSIFICACAO) values ('00005', 'M', 'MOTORISTA', null)",
                                "insert into AUGC0501 (FCOD, FTIPO, FNOME, FOCLASSIFICACAO) values ('00006', 'C', 'COMPRADOR', null)",
                                "insert into AUGC0501 (FCOD, FTIPO, FNOME, FOCLASSIFICACAO) values ('00007', 'F', 'FORN INATIVO', 'Z')",
                                "insert into AUGC0501 (FCOD, FTIPO, FNOME, FOCLASSIFICACAO) values ('00008', 'T', 'TRANSP TRES', null)"})
            Executa(sql);
    }
};

TEST_F(ConferenciaParceiros, CadaTipoDeParceiroMostraOsSeus)
{
    // Rows 00003 with class '5' and 00007 with class 'Z' appear in none of the lists, although
    // their types T and F would fit. A null class counts as active, as 00001 and 00008 show.
    struct {
        TTipoPesquisa tipo;
        QStringList codigos;
    } casos[] = {
        {tpFornecedor, {"00001", "00002", "00004", "00005", "00006", "00008"}},   // every type, not 5 / Z
        {tpTransportador, {"00002", "00008"}},
        {tpVendedor, {"00004"}},
        {tpMotorista, {"00005"}},
        {tpComprador, {"00006"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(DefinicaoTipo(c.tipo).nome);
        ASSERT_TRUE(Abre(c.tipo));
        EXPECT_EQ(Busca("FCOD"), c.codigos);
    }
}

TEST_F(Conferencia, ContasDoFluxoDeCaixaPorVariante)
{
    // conta, mode, bank account, active, account type
    for (const char* sql :
         {"insert into ACXC9001 (CONTA, DESCRICAO, XCMODO, CONTA_DE_BANCO, XCATIVO, TIPO_CONTA) values ('1001', 'BANCO', 'A', 'S', null, 'D')",
          "insert into ACXC9001 (CONTA, DESCRICAO, XCMODO, CONTA_DE_BANCO, XCATIVO, TIPO_CONTA) values ('0050', 'CAIXA', 'A', null, 'S', 'D')",
          "insert into ACXC9001 (CONTA, DESCRICAO, XCMODO, CONTA_DE_BANCO, XCATIVO, TIPO_CONTA) values ('2000', 'VENDAS', 'A', 'N', null, 'R')",
          "insert into ACXC9001 (CONTA, DESCRICAO, XCMODO, CONTA_DE_BANCO, XCATIVO, TIPO_CONTA) values ('3000', 'RECEITAS', 'S', 'N', null, 'R')",
          "insert into ACXC9001 (CONTA, DESCRICAO, XCMODO, CONTA_DE_BANCO, XCATIVO, TIPO_CONTA) values ('4000', 'VELHA', 'A', 'N', 'N', 'R')"})
        Executa(sql);
    // Account 4000 has XCATIVO 'N' and is in no list, while a null there, as on 1001, counts as
    // active. 0050 has no bank mark and still is a bank account, since its number is below 100;
    // that also keeps it out of the last kind. 3000 has mode 'S' and so shows just in the first
    // list.
    struct {
        TTipoPesquisa tipo;
        QStringList contas;
    } casos[] = {
        {tpCXConta, {"0050", "1001", "2000", "3000"}},       // active only
        {tpCXContaAnalitica, {"0050", "1001", "2000"}},      // mode A
        {tpCXContaReceita, {"2000"}},                        // mode A, type R
        {tpCXContaBanco, {"0050", "1001"}},                  // bank account or below 100
        {tpCXContaOrigDest, {"2000"}},                       // the others
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(DefinicaoTipo(c.tipo).nome);
        ASSERT_TRUE(Abre(c.tipo));
        EXPECT_EQ(Busca("conta"), c.contas);
        EXPECT_EQ(Painel(janela.get(), 2), "F7 - Mostrar Contas Inativas");
    }
}

TEST_F(Conferencia, GruposPaisESubgrupos)
{
    for (const char* sql : {"insert into ACEC1201 (CODIGO, DESCRICAO, GRCODIGOPAI) values ('001', 'FERRAMENTAS', null)",
                            "insert into ACEC1201 (CODIGO, DESCRICAO, GRCODIGOPAI) values ('002', 'MARTELOS', '001')",
                            "insert into ACEC1201 (CODIGO, DESCRICAO, GRCODIGOPAI) values ('003', 'TINTAS', null)"})
        Executa(sql);
    // Ordered by the first field, descricao.
    ASSERT_TRUE(Abre(tpGrupo));
    // By description the order is FERRAMENTAS, MARTELOS, TINTAS, which here is also the order of
    // the codes. The next two searches split the same rows by GRCODIGOPAI: null makes a group, a
    // filled one makes a subgroup.
    EXPECT_EQ(Busca("Codigo"), QStringList({"001", "002", "003"}));
    EXPECT_EQ(Painel(janela.get(), 2), "F9 - Imagem do Grupo");
    ASSERT_TRUE(Abre(tpGrupoApenas));
    EXPECT_EQ(Busca("Codigo"), QStringList({"001", "003"}));
    ASSERT_TRUE(Abre(tpSubGrupo));
    EXPECT_EQ(Busca("Codigo"), QStringList({"002"}));
}

TEST_F(Conferencia, TabelasDeVencimentoPorFinalidade)
{
    for (const char* sql : {"insert into AFVT0101 (CODIGO, DESCRICAO, TVFINALIDADE) values ('01', 'AMBAS', 'A')",
                            "insert into AFVT0101 (CODIGO, DESCRICAO, TVFINALIDADE) values ('02', 'COMPRA', 'C')",
                            "insert into AFVT0101 (CODIGO, DESCRICAO, TVFINALIDADE) values ('03', 'VENDA', 'V')",
                            "insert into AFVT0101 (CODIGO, DESCRICAO, TVFINALIDADE) values ('04', 'INATIVA', 'I')",
                            "insert into AFVT0101 (CODIGO, DESCRICAO, TVFINALIDADE) values ('05', 'SEM', null)"})
        Executa(sql);
    // Purpose 'A' belongs to both the purchase and the sale list, 'C' and 'V' to one each, and 'I'
    // to none. Row 05 has no purpose at all and has to appear in all three lists, so a null must
    // not drop out of the comparison.
    struct {
        TTipoPesquisa tipo;
        QStringList codigos;
    } casos[] = {
        {tpTabVenc, {"01", "02", "03", "05"}},
        {tpTabVencEnt, {"01", "02", "05"}},
        {tpTabVencSai, {"01", "03", "05"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(DefinicaoTipo(c.tipo).nome);
        ASSERT_TRUE(Abre(c.tipo));
        QStringList achados = Busca("codigo");
        // the template may hold tables of its own: keep the fixture's codes
        QStringList meus;
        for (const auto& a : achados)
            if (QStringList({"01", "02", "03", "04", "05"}).contains(a))
                meus << a;
        // The order of the codes is compared too, but only after rows that the template brought
        // along have been removed.
        EXPECT_EQ(meus, c.codigos);
        EXPECT_EQ(Painel(janela.get(), 0), "F7 - Para Mostrar Tabelas de Vencimento Inativas");
    }
}

TEST_F(Conferencia, LotesComSaldoPositivo)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')");
    // L1: 10 in, 4 out: 6. L2: 5 in, 5 out: 0. L3: 3 in but not available ('V'): 0.
    for (const char* sql :
         {"insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSSTATUS, NSMOVIMENTO, NSQUANTIDADE) values (1, 'P1', 'L1', 'D', 'E', 10)",
          "insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSSTATUS, NSMOVIMENTO, NSQUANTIDADE) values (2, 'P1', 'L1', 'D', 'S', 4)",
          "insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSSTATUS, NSMOVIMENTO, NSQUANTIDADE) values (3, 'P1', 'L2', 'D', 'E', 5)",
          "insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSSTATUS, NSMOVIMENTO, NSQUANTIDADE) values (4, 'P1', 'L2', 'D', 'B', 5)",
          "insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSSTATUS, NSMOVIMENTO, NSQUANTIDADE) values (5, 'P1', 'L3', 'V', 'E', 3)"})
        Executa(sql);
    Parametro("PRAPLICACAO", "N");
    ASSERT_TRUE(Abre(tpNumeroSerie));
    // A lot whose balance is zero is left out, not listed with 0. L2 reaches zero through a
    // movement of kind 'B', so that kind takes from the stock just as 'S' does.
    EXPECT_EQ(Busca("nsNumero"), QStringList({"L1"}));
    ASSERT_EQ(janela->quConsulta.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(janela->quConsulta.FieldByName("V_QTDE").AsFloat(), 6.0);
    EXPECT_EQ(janela->quConsulta.FieldByName("V_DESC").AsString().trimmed(), "PARAFUSO");
    // the two columns of width 0 are answers too
    EXPECT_NE(janela->quConsulta.FindField("NSNUMEROCOMPLEMENTAR"), nullptr);
    EXPECT_NE(janela->quConsulta.FindField("NSFABRICACAO"), nullptr);
    EXPECT_EQ(janela->TitulosGrade.value(janela->CamposGrade.indexOf("NSVENCIMENTO")), "Vencimento");
}

TEST_F(Conferencia, LotesVencidosForaComValidade)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')");
    // Both dates are counted from today, so the test holds on whatever day it runs. A fixed expiry
    // date would turn from good to expired with time.
    const QString futuro = QDate::currentDate().addDays(30).toString("yyyy-MM-dd");
    const QString passado = QDate::currentDate().addDays(-30).toString("yyyy-MM-dd");
    Executa(QString("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSSTATUS, NSMOVIMENTO, NSQUANTIDADE, NSVENCIMENTO) "
                    "values (1, 'P1', 'BOM', 'D', 'E', 2, '%1')").arg(futuro));
    Executa(QString("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSSTATUS, NSMOVIMENTO, NSQUANTIDADE, NSVENCIMENTO) "
                    "values (2, 'P1', 'VENCIDO', 'D', 'E', 2, '%1')").arg(passado));
    Parametro("PRAPLICACAO", "N");
    // This setting does two things at once: expired lots drop out of the list, and the
    // NSVENCIMENTO column is titled "Validade", where the previous test expects "Vencimento".
    Parametro("UGNSESPECIFICO", "V");
    ASSERT_TRUE(Abre(tpNumeroSerieProduto));
    EXPECT_EQ(Busca("nsNumero"), QStringList({"BOM"}));
    EXPECT_EQ(janela->TitulosGrade.value(janela->CamposGrade.indexOf("NSVENCIMENTO")), "Validade");
}

TEST_F(Conferencia, PedidosDoClienteAuxiliar)
{
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'ANA')");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00002', 'BIA')");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VELOCAL) values ('01-1', '00001', '01')");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VELOCAL) values ('01-2', '00002', '01')");
    // The customer is handed over through a global that the kind reads when its conditions are
    // built, so it has to be set before Abre. TearDown empties it again.
    sClienteAuxiliar = "00002";
    ASSERT_TRUE(Abre(tpPedido));
    const QString campo = janela->CamposGrade.value(0);
    janela->bbPesquisaClick();
    ASSERT_TRUE(janela->quConsulta.Active());
    ASSERT_EQ(janela->quConsulta.RecordCount(), 1);
    EXPECT_EQ(janela->quConsulta.FieldByName("NUMERO_PEDIDO").AsString().trimmed(), "01-2") << campo.toStdString();
}

// ---------------------------------------------------------------- the window: answers, files, presets
class ConferenciaJanela : public Conferencia {
protected:
    void SetUp() override
    {
        // The branch rows must be there before the entry function is called: these tests go
        // through the real modal window, where the search runs inside the scripted step.
        Conferencia::SetUp();
        Ramos();
    }
    static void Pesquisa(QWidget* d) { QTest::mouseClick(Filho<QPushButton>(d, "bbPesquisa"), Qt::LeftButton); }
    static ui::MaskEdit* Edit(QWidget* d, int i) { return Filho<ui::MaskEdit>(d, "mdCampo" + QString::number(i)); }
    // Puts the grid on the wanted row and runs its double-click handler, which is how a user
    // confirms a choice. The handler is checked first, because calling an empty one would throw.
    static void Confirma(QWidget* d, const QString& codigo)
    {
        auto* g = Filho<ui::DBGrid>(d, "dbgdPesquisaGeral");
        ASSERT_TRUE(g->DataSet()->Locate("Cod_Ramo", codigo));
        ASSERT_TRUE(bool(g->OnDblClick));
        g->OnDblClick();
    }
};

TEST_F(ConferenciaJanela, FecharPelaCaixaDevolveFalsoSemMexer)
{
    // The step is queued before the entry function is called, since that call returns only after
    // the window has closed. A step that did not close its window would leave the test waiting.
    Roteiro r;
    r.Depois([&](QWidget* d) {
        Pesquisa(d);
        d->close();
    });
    // Three distinct values show that a cancelled search leaves each of the caller's variables
    // alone, although a search was run and rows were on screen.
    QString a = "1", b = "2", c = "3";
    EXPECT_FALSE(SelecionaPesquisaGeral(tpRamo, a, b, c, "Cod_Ramo", "desc_Ramo", "Cod_Ramo"));
    EXPECT_EQ(a, "1");
    EXPECT_EQ(b, "2");
    EXPECT_EQ(c, "3");
    EXPECT_EQ(fmPesquisaGeral, nullptr);
}

TEST_F(ConferenciaJanela, MontagemDosCamposNaTela)
{
    Roteiro r;
    // The starting values are the opposite of what is expected. If the step did not run, the
    // checks after the call would fail instead of passing on untouched defaults.
    int altura = 0, tam0 = -1, tam1 = -1;
    bool visivel2 = true, label0 = false;
    QStringList ordens;
    r.Depois([&](QWidget* d) {
        altura = Filho<QWidget>(d, "paSelecao")->height();
        tam0 = Edit(d, 0)->maxLength();
        tam1 = Edit(d, 1)->maxLength();
        visivel2 = Edit(d, 2)->isVisible();
        label0 = Filho<QLabel>(d, "laCampo0")->text() == QString::fromUtf8("Código");
        // Collects the captions of the order group in one list and adds "*" to the checked one, so
        // a single comparison covers the captions, their order and the default choice.
        for (auto* rb : d->findChildren<QRadioButton*>())
            if (rb->parentWidget() && rb->parentWidget()->objectName().startsWith("rgOrdem"))
                ordens << rb->text() + (rb->isChecked() ? "*" : "");
        d->close();
    });
    QString a, b, c;
    SelecionaPesquisaGeral(tpRamo, a, b, c, "Cod_Ramo");
    // Two fields are in use, so the panel is 26 * 2 + 45 = 97 high. A third field would add
    // another 26, and its edit is checked to be hidden.
    EXPECT_EQ(altura, 26 * 2 + 45);
    EXPECT_EQ(tam0, 3);
    EXPECT_EQ(tam1, 30);
    EXPECT_FALSE(visivel2);
    EXPECT_TRUE(label0);
    EXPECT_EQ(ordens, QStringList({QString::fromUtf8("Código*"), "Ramo"}));
}

TEST_F(ConferenciaJanela, ComboDeTiposDeParceiroEscreveALetra)
{
    // tpFornecedor field 5 "Tipo" has code 1001: a drop-down of the 22 partner kinds over a hidden edit.
    Roteiro r;
    int itens = 0;
    QString letra;
    bool editVisivel = true, botao0 = true;
    r.Depois([&](QWidget* d) {
        auto* cb = Filho<QComboBox>(d, "cbCampo5");
        // The null check keeps a missing list from crashing inside the modal step; the count then
        // stays 0 and fails the comparison with 22.
        if (cb) {
            itens = cb->count();
            const int i = cb->findText("F - Fornecedor");
            EXPECT_GE(i, 0);
            // Choosing an entry writes just the letter before the dash into the hidden edit, "F"
            // for "F - Fornecedor". The search reads that edit, not the list.
            cb->setCurrentIndex(i);
        }
        letra = Edit(d, 5)->Text();
        editVisivel = Edit(d, 5)->isVisible();
        botao0 = Filho<QToolButton>(d, "sbPesq0")->isVisible();
        d->close();
    });
    QString a, b, c;
    SelecionaPesquisaGeral(tpFornecedor, a, b, c, "FCOD");
    EXPECT_EQ(itens, 22);
    EXPECT_EQ(letra, "F");
    EXPECT_FALSE(editVisivel);
    EXPECT_FALSE(botao0) << "lookup code 0 hides the button";
}

TEST_F(ConferenciaJanela, BotaoDePesquisaDoCodigoUm)
{
    // tpGrupo field 1 "Fornecedor" has code 1: its lookup button shows.
    Roteiro r;
    bool botao1 = false;
    r.Depois([&](QWidget* d) {
        // Visibility is read while the window is open: a widget of a closed window reports itself
        // as not visible, whatever its own setting.
        botao1 = Filho<QToolButton>(d, "sbPesq1")->isVisible();
        d->close();
    });
    QString a, b, c;
    SelecionaPesquisaGeral(tpGrupo, a, b, c, "Codigo");
    EXPECT_TRUE(botao1);
}

TEST_F(ConferenciaJanela, PresetsUsadosUmaVezELimpos)
{
    Roteiro r;
    QString campo1, painel2;
    r.Depois([&](QWidget* d) {
        campo1 = Edit(d, 1)->Text();
        painel2 = Painel(d, 2);
        Pesquisa(d);
        // The preset text alone drives this search: "FERRAG" is contained in row 001, which the
        // step then confirms, so its code arrives in the first variable.
        Confirma(d, "001");
    });
    // Both presets are globals that the next window takes over and clears. The step sees them in
    // the first field and in the third panel, and the checks after the call make sure that a later
    // search does not inherit them.
    sPesqEdit1Default = "FERRAG";
    sPesqInfoDefault = "Dica do chamador";
    QString a, b, c;
    EXPECT_TRUE(SelecionaPesquisaGeral(tpRamo, a, b, c, "Cod_Ramo"));
    EXPECT_EQ(campo1, "FERRAG");
    EXPECT_EQ(painel2, "Dica do chamador");
    EXPECT_EQ(a, "001");
    EXPECT_EQ(sPesqEdit1Default, "");
    EXPECT_EQ(sPesqInfoDefault, "");
}

TEST_F(ConferenciaJanela, FiltroDeFilialPreencheAFilialDoCliente)
{
    // With this value the seventh field of the customer search becomes the branch and is filled in
    // beforehand with "01". The next test leaves the setting alone and finds "Sobrenome" in the
    // same place, empty.
    Parametro("UGFILTRAFILIAL", "T");
    Roteiro r;
    QString filial, rotulo;
    r.Depois([&](QWidget* d) {
        filial = Edit(d, 6)->Text();
        rotulo = Filho<QLabel>(d, "laCampo6")->text();
        d->close();
    });
    QString a, b, c;
    SelecionaPesquisaGeral(tpCliente, a, b, c, "codigo_cliente");
    EXPECT_EQ(filial, "01");
    EXPECT_EQ(rotulo, "Filial");
}

TEST_F(ConferenciaJanela, SemFiltroDeFilialOSetimoCampoESobrenome)
{
    Roteiro r;
    // Starts as "x" so that the expected empty text can come only from the window's field.
    QString rotulo, filial = "x";
    r.Depois([&](QWidget* d) {
        rotulo = Filho<QLabel>(d, "laCampo6")->text();
        filial = Edit(d, 6)->Text();
        d->close();
    });
    QString a, b, c;
    SelecionaPesquisaGeral(tpCliente, a, b, c, "codigo_cliente");
    EXPECT_EQ(rotulo, "Sobrenome");
    EXPECT_EQ(filial, "");
}

// ---------------------------------------------------------------- the price bands a user may pick
class ConferenciaFaixas : public Conferencia {
protected:
    void SetUp() override
    {
        Conferencia::SetUp();
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')");
        // band, users, branch: 1 everybody (null), 2 another user, 3 another user (the band always shown),
        // 4 another user (the customer's "X" band), 5 the logged user among others, 6 a single blank,
        // 7 the logged user but branch 02.
        const QString eu = IbUserName;
        const QList<std::tuple<int, QString, QString>> faixas = {
            {1, "", ""}, {2, "OUTRO", ""}, {3, "OUTRO", ""}, {4, "OUTRO", ""},
            {5, "OUTRO," + eu, ""}, {6, " ", ""}, {7, eu, "02"}};
        // Each %1 in the statement is filled by the same argument, so the band's number also makes
        // its description and its note. Band 1 gets a real null for its users while band 6 gets a
        // quoted blank: two different ways of saying everybody, and both are tested.
        for (const auto& [codigo, usuarios, local] : faixas) {
            Executa(QString("insert into ACEC11PX (PXCODIGO, PXDESCRICAO, PXOBSERVACAO, PXUSUARIO, PXLOCAL) values "
                            "(%1, 'FAIXA %1', 'NOTA %1', %2, %3)")
                        .arg(codigo)
                        .arg(codigo == 1 ? "null" : "'" + usuarios + "'")
                        .arg(local.isEmpty() ? "null" : "'" + local + "'"));
            // the product's price in the band: 10 x band; commission band / 2
            Executa(QString("insert into ACEC11PD (PRCODIGO, CLCODIGO, PDID, PXCODIGO, PDVALOR, PDCOMISSAO, PDFAIXAVENDA, "
                            "PDSEQUENCIA) values ('P1', null, 'P', %1, %2, %3, 'F%1', %1)")
                        .arg(codigo)
                        .arg(codigo * 10)
                        .arg(codigo / 2.0));
        }
        // the customer C1 may use band 4
        Executa("insert into ACEC11PD (PRCODIGO, CLCODIGO, PDID, PXCODIGO, PDSEQUENCIA) values ('G1', 'C1', 'X', 4, 1)");
    }
    // The bands the picker lists, in order; closing the list picks the current (first) row.
    QStringList Lista(int sempre, double& preco, double& comissao, QString& nota, int& faixa, bool& ok)
    {
        QStringList r;
        Roteiro roteiro;
        // Reads the list and then returns to the first row, because closing the window hands back
        // whatever row is current. Without that step the cursor would stay at the end after the
        // loop.
        roteiro.Depois([&](QWidget* d) {
            auto* g = Filho<ui::DBGrid>(d, "dbgdPesquisa");
            auto* ds = g->DataSet();
            for (ds->First(); !ds->Eof(); ds->Next())
                r << ds->FieldByName("PXCODIGO").AsString();
            ds->First();
            d->close();
        });
        // The answers come back through the reference parameters, so the test can check the list
        // and the chosen band of one single call.
        ok = SelecionaProdutoFaixaPreco("P1", "C1", sempre, preco, comissao, nota, faixa);
        return r;
    }
};

TEST_F(ConferenciaFaixas, BandasVisiveisPorRegra)
{
    // The last two cases pass -1 as the band always shown, so none is added for that reason. Under
    // "Z" band 3 is therefore missing, while under "K" it returns through the price rule. Under
    // "Z" band 7 is also dropped, although the logged user is named in it, because of its branch.
    struct {
        const char* regra;
        int sempre;
        QStringList faixas;
    } casos[] = {
        // plain rules: everybody (1, 6), the logged user (5, 7), the band always shown (3); not 2 nor 4
        {"N", 3, {"1", "3", "5", "6", "7"}},
        // "X": also the customer's bands (4)
        {"X", 3, {"1", "3", "4", "5", "6", "7"}},
        // "Z": band 7 belongs to branch 02 and the user is in branch 01
        {"Z", -1, {"1", "5", "6"}},
        // "K": rows of the customer or with a band above 0: every band
        {"K", -1, {"1", "2", "3", "4", "5", "6", "7"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.regra);
        Parametro("PVDESCONTOPRCL", c.regra);
        // None of these starting values is a possible answer for band 1, so each check below
        // proves that the call wrote the variable.
        double preco = -1, comissao = -1;
        QString nota;
        int faixa = -1;
        bool ok = false;
        EXPECT_EQ(Lista(c.sempre, preco, comissao, nota, faixa, ok), c.faixas);
        // ordered by the band's sales name: the first row is band 1, 10,00 and commission 0,5
        EXPECT_TRUE(ok) << "closing picks the current band";
        EXPECT_EQ(faixa, 1);
        EXPECT_DOUBLE_EQ(preco, 10.0);
        EXPECT_DOUBLE_EQ(comissao, 0.5);
        EXPECT_EQ(nota, "NOTA 1");
    }
}

// ---------------------------------------------------------------- the partner search window
class ConferenciaFornecedor : public Conferencia {
protected:
    void SetUp() override
    {
        Conferencia::SetUp();
        // code, kind, name, classification, branch
        for (const char* sql :
             {"insert into AUGC0501 (FCOD, FTIPO, FNOME, FOCLASSIFICACAO, FLOCAL, FCNPJ_CIC) values ('00012', 'f', 'ANA FERRAGENS', null, '01', '12345678000199')",
              "insert into AUGC0501 (FCOD, FTIPO, FNOME, FOCLASSIFICACAO, FLOCAL) values ('00003', 'T', 'BETA TRANSPORTES', 'A', '02')",
              "insert into AUGC0501 (FCOD, FTIPO, FNOME, FOCLASSIFICACAO, FLOCAL) values ('00005', 'V', 'CARLOS VENDAS', null, '01')",
              "insert into AUGC0501 (FCOD, FTIPO, FNOME, FOCLASSIFICACAO, FLOCAL) values ('00007', 'F', 'DANI INATIVA', '5', '01')",
              "insert into AUGC0501 (FCOD, FTIPO, FNOME, FOCLASSIFICACAO, FLOCAL) values ('00008', 'F', 'EDU ZERADO', 'Z', '01')",
              "insert into AUGC0501 (FCOD, FTIPO, FNOME, FOCLASSIFICACAO, FLOCAL) values ('00120', 'F', 'FABIO FERRO', null, '01')",
              "insert into AUGC05LB (LBCODIGO, FOCODIGO, LBDESCRICAO) values (1, '00120', 'PARAFUSOS')"})
            Executa(sql);
    }
    static void Marca(QWidget* d, const char* grupo, const QString& texto)
    {
        auto* g = Filho<QWidget>(d, grupo);
        if (!g)
            return;
        // Captions may carry "&" as the mark of a keyboard shortcut, which is taken off before
        // comparing. A missing group is passed over without a word, a missing caption is reported
        // as a failure.
        for (auto* r : g->findChildren<QRadioButton*>())
            if (r->text().remove('&') == texto) {
                r->setChecked(true);
                return;
            }
        ADD_FAILURE() << grupo << ": no " << texto.toStdString();
    }
    // The codes the search lists, in order.
    static QStringList Codigos(QWidget* d)
    {
        QStringList r;
        auto* g = Filho<ui::DBGrid>(d, "dbgdPesquisaFornecedor");
        if (!g || !g->DataSet() || !g->DataSet()->Active())
            return {"(closed)"};
        auto* ds = g->DataSet();
        for (ds->First(); !ds->Eof(); ds->Next())
            r << ds->FieldByName("FCOD").AsString().trimmed();
        // Back to the first row, because the callers read fields of the current record right after
        // the list.
        ds->First();
        return r;
    }
    static QStringList Busca(QWidget* d, const QString& campo, const QString& onde, const QString& texto)
    {
        // Field and match mode are set before the text and the click, in the order in which a user
        // would fill the window. The click goes through the real button, so whatever the button
        // does before searching is included.
        Marca(d, "rgCampo", campo);
        Marca(d, "rg3", onde);
        Filho<QLineEdit>(d, "edTexto")->setText(texto);
        QTest::mouseClick(Filho<QPushButton>(d, "bbOk"), Qt::LeftButton);
        return Codigos(d);
    }
};

TEST_F(ConferenciaFornecedor, CodigoIgualComoTextoSemOEspecifico)
{
    QStringList doze, inteiro;
    Roteiro r;
    r.Depois([&](QWidget* d) {
        doze = Busca(d, QString::fromUtf8("Código"), "Igual", "12");       // text: no code is "12"
        inteiro = Busca(d, QString::fromUtf8("Código"), "Igual", "00012");
        d->close();
    });
    QString codigo, tipo;
    SelecionaFornecedor(codigo, tipo);
    EXPECT_EQ(doze, QStringList());
    EXPECT_EQ(inteiro, QStringList({"00012"}));
}

TEST_F(ConferenciaFornecedor, LinhaPelaJuncaoEDescricaoEmBrancoNasOutras)
{
    QStringList linha;
    QString descricao = "x", outra = "x";
    Roteiro r;
    r.Depois([&](QWidget* d) {
        linha = Busca(d, "Linha", "Contendo", "parafu");
        // The pointer is kept over the second search, which reuses the same dataset. Its
        // description column therefore has to exist in both statements, filled by the join in the
        // first and blank in the second.
        auto* ds = Filho<ui::DBGrid>(d, "dbgdPesquisaFornecedor")->DataSet();
        descricao = ds->FieldByName("LBDESCRICAO").AsString();
        Busca(d, "Nome", "Contendo", "FABIO");
        outra = ds->FieldByName("LBDESCRICAO").AsString();
        d->close();
    });
    QString codigo, tipo;
    SelecionaFornecedor(codigo, tipo);
    EXPECT_EQ(linha, QStringList({"00120"}));
    EXPECT_EQ(descricao, "PARAFUSOS");
    EXPECT_EQ(outra.trimmed(), "");
}

TEST_F(ConferenciaFornecedor, CNPJLongoCortadoEm16)
{
    QString texto;
    Roteiro r;
    r.Depois([&](QWidget* d) {
        // The text typed has 17 characters, 14 digits and three letters. The search shortens the
        // edit itself to 16, so the last letter is gone from what the user sees afterwards.
        Busca(d, "CNPJ", "Contendo", "12345678000199XYZ");
        texto = Filho<QLineEdit>(d, "edTexto")->text();
        d->close();
    });
    QString codigo, tipo;
    SelecionaFornecedor(codigo, tipo);
    EXPECT_EQ(texto, "12345678000199XY");
}

// ---------------------------------------------------------------- lots and serial numbers of an order line
class ConferenciaNumeroSerie : public Conferencia {
protected:
    void SetUp() override
    {
        Conferencia::SetUp();
        // The service table outlives the test, and the function put in below holds a pointer to
        // this fixture. The former one is kept so that TearDown can put it back before the fixture
        // is destroyed.
        antes = ServicosPesquisa().RetornaDescricaoLoteOuNs;
        // the word of the company's lot setting (another subsystem's routine): "Lote" for L or V
        ServicosPesquisa().RetornaDescricaoLoteOuNs = [this] {
            return QStringList({"L", "V"}).contains(modo) ? QString("Lote") : QString::fromUtf8("Número de Série");
        };
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PRGERANS) values ('P1', 'PARAFUSO', 'O')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PRGERANS) values ('P2', 'PORCA', 'N')");
    }
    void TearDown() override
    {
        ServicosPesquisa().RetornaDescricaoLoteOuNs = antes;
        Conferencia::TearDown();
    }
    void Modo(const QString& m)
    {
        // The member feeds the label function and the parameter feeds the code under test. Both
        // have to change together, or the texts would speak of lots while the flow asks for serial
        // numbers.
        modo = m;
        Parametro("UGNSPORUNIDADE", m);
    }
    void Numero(const QString& numero, const QString& status, const QString& pedido, const QString& mov,
                double quantidade, const QString& vencimento = {})
    {
        // Empty arguments become a null without quotes, not an empty text, because a number that
        // is on no order is told by its VECODIGO. The key comes from the generator, so it rises
        // with each call.
        Executa(QString("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSSTATUS, VECODIGO, NSMOVIMENTO, NSQUANTIDADE, "
                        "NSVENCIMENTO) values (gen_id(GEN_NSCODIGO, 1), 'P1', '%1', '%2', %3, %4, %5, %6)")
                    .arg(numero, status, pedido.isEmpty() ? "null" : "'" + pedido + "'",
                         mov.isEmpty() ? "null" : "'" + mov + "'")
                    .arg(quantidade)
                    .arg(vencimento.isEmpty() ? "null" : "'" + vencimento + "'"));
    }
    std::function<QString()> antes;
    QString modo;
};

TEST_F(ConferenciaNumeroSerie, NumerosDeSerieDisponiveisAnexadosAoPedido)
{
    // S1, S2 available; S3 unavailable ("I"); S4 available but on another order.
    Modo("N");
    Numero("S1", "D", "", "", 1);
    Numero("S2", "D", "", "", 1);
    Numero("S3", "I", "", "", 1);
    Numero("S4", "D", "00009", "", 1);
    ui::ScriptedInteraction tela;
    tela.CancelUnscripted = false;
    // The answers are used in this order. S3 is refused for its status and S4 for being on order
    // 00009, and each refusal leads to another question, so four answers are needed to attach two
    // numbers.
    tela.AnswerText("S3").AnswerText("S4").AnswerText("S1").AnswerText("S2");
    InformaNumeroSerieNF("P1", "00001", 1, 2);
    EXPECT_EQ(tela.Pending(), 0);
    EXPECT_TRUE(tela.Failures().isEmpty()) << tela.Failures().join("|").toStdString();
    const QString recusa = QString::fromUtf8("Número de Série não disponível no sistema!");
    EXPECT_EQ(tela.MessageTexts(), QStringList({recusa, recusa}));
    QStringList rotulos;
    // The history also holds the refusals, so the text prompts are picked out by kind before the
    // first one's title and label are compared.
    for (const auto& h : tela.History())
        if (h.kind == ui::PromptKind::Text)
            rotulos << h.title + "|" + h.text;
    ASSERT_FALSE(rotulos.isEmpty());
    EXPECT_EQ(rotulos[0], QString::fromUtf8("Número de Série|Informe Número de Série:"));
    // only VECODIGO is written: the numbers go to the order, not to the line
    EXPECT_EQ(Linhas("select NSNUMERO, VECODIGO, VEITSEQUENCIA from AUGC50NS order by NSNUMERO"),
              QStringList({"S1|00001|", "S2|00001|", "S3||", "S4|00009|"}));
}

TEST_F(ConferenciaNumeroSerie, TextoCanceladoAbortaEGuardaOQueJaFoiAnexado)
{
    Modo("N");
    Numero("S1", "D", "", "", 1);
    ui::ScriptedInteraction tela;
    tela.AnswerText("S1").Cancel(ui::PromptKind::Text);
    // The cancel ends the whole action with an abort instead of a return value, but S1 had already
    // been written by then and is not taken back.
    EXPECT_THROW(InformaNumeroSerieNF("P1", "00001", 1, 2), db::EAbort);
    EXPECT_EQ(Linhas("select NSNUMERO, VECODIGO from AUGC50NS"), QStringList({"S1|00001"}));
}

TEST_F(ConferenciaNumeroSerie, JaConferidoLimparDesanexaEOFinalOfereceDeNovo)
{
    // S1 and S2 already on the order, quantity 2: "já conferido"; "Limpar" detaches them (to an empty text);
    // the final check then finds 0 against 2 and "Abortar" ends with an abort.
    Modo("N");
    Numero("S1", "D", "00001", "", 1);
    Numero("S2", "D", "00001", "", 1);
    ui::ScriptedInteraction tela;
    // the registered total is not recomputed after "Limpar": no entry is asked, the final check finds 0
    tela.AnswerQuestion("Limpar", QString::fromUtf8("já conferido. Deseja continuar?"));
    tela.AnswerQuestion("Abortar", QString::fromUtf8("Informada: 0"));
    EXPECT_THROW(InformaNumeroSerieNF("P1", "00001", 1, 2), db::EAbort);
    // The coalesce would turn a null into the word "nulo". Rows that end right after the bar thus
    // prove that the order was replaced by an empty text.
    EXPECT_EQ(Linhas("select NSNUMERO, coalesce(VECODIGO, 'nulo') from AUGC50NS order by NSNUMERO"),
              QStringList({"S1|", "S2|"})) << "an empty text, not null";
}

TEST_F(ConferenciaNumeroSerie, LotesPelaPesquisaComQuantidadeRecusadaAcimaDoDisponivelOuDaLinha)
{
    // L1: 3 in stock, expiry 31/01/2030; L2: 10 in stock. Line quantity 5.
    //   pass 1: L1, 4 > 3 available: refused ("OK"); pass 2: L1, 3: recorded (total 3);
    //   pass 3: L2, 6 > the line's 5: refused; pass 4: L2, 3 > the 2 that remain: refused too (so the lots
    //   never pass the line); pass 5: L2, 2: recorded (total 5): done.
    Modo("L");
    Numero("L1", "D", "", "E", 3, "2030-01-31");
    Numero("L2", "D", "", "E", 10);
    // the lot's stock comes from the auxiliary package, here its own routine whatever an earlier test registered
    siblings::Recorder pacote;
    // The recorder answers the package call by passing its three arguments on to the routine of
    // this program, so the stock figures come from the rows inserted above and not from a fixed
    // reply.
    pacote.Answer("Mor3Out70", "RetornaLoteEmEstoque", [](QVariantList& a) -> QVariant {
        return RetornaLoteEmEstoque(a.value(0).toString(), a.value(1).toString(), a.value(2).toString());
    });
    ui::ScriptedInteraction tela;
    Roteiro r;
    // Queues one pass through the lot search: check the caption, search, go to the lot, confirm.
    // The lot is captured by value because the step runs later, when the argument of this call is
    // long gone.
    auto escolhe = [&](const QString& lote) {
        r.Depois([lote](QWidget* d) {
            ASSERT_EQ(d->windowTitle(), QString::fromUtf8("Pesquisa de Lotes Disponíveis"));
            QTest::mouseClick(Filho<QPushButton>(d, "bbPesquisa"), Qt::LeftButton);
            auto* g = Filho<ui::DBGrid>(d, "dbgdPesquisaGeral");
            ASSERT_TRUE(g->DataSet()->Locate("nsNumero", lote));
            g->OnDblClick();
        });
    };
    // the line's window, shown without waiting, with the quantity, the product and its description
    QString janelaDaLinha;
    // The first window to appear is that of the order line, which is shown without waiting and so
    // needs no closing here. It takes the first step, and the searches take the five after it.
    r.Depois([&](QWidget* d) { janelaDaLinha = d->windowTitle(); });
    escolhe("L1");
    // Windows and prompts are answered from two separate queues. They are filled in alternation
    // here to follow the flow: pick a lot, type its quantity, and press "OK" on the refusal where
    // one is due.
    tela.AnswerNumber(4).AnswerQuestion("OK", QString::fromUtf8("Quantidade do Lote disponível é insuficiente"));
    escolhe("L1");
    tela.AnswerNumber(3);
    escolhe("L2");
    tela.AnswerNumber(6).AnswerQuestion("OK", "Requisitada: 5");
    escolhe("L2");
    tela.AnswerNumber(3).AnswerQuestion("OK", "Informada: 3");
    escolhe("L2");
    tela.AnswerNumber(2);
    InformaNumeroSerieNF("P1", "00001", 7, 5);
    EXPECT_EQ(r.Pendentes(), 0);
    EXPECT_EQ(tela.Pending(), 0);
    EXPECT_TRUE(tela.Failures().isEmpty()) << tela.Failures().join("|").toStdString();
    EXPECT_EQ(janelaDaLinha, "Qtde: 5 Item: P1 - PARAFUSO");
    // Recording a lot writes a new row for the order with the quantity taken, the line number 7,
    // the lot's own expiry date and movement 'N'. L2 has no expiry, so that column stays empty.
    EXPECT_EQ(Linhas("select NSNUMERO, NSQUANTIDADE, VEITSEQUENCIA, cast(NSVENCIMENTO as date), NSMOVIMENTO "
                     "from AUGC50NS where VECODIGO = '00001' order by NSNUMERO"),
              QStringList({"L1|3|7|31/01/2030|N", "L2|2|7||N"}));
    // the first refusal names the figures
    QString pergunta;
    // Just the first question is of interest, the refusal of 4 against 3 in stock, so the loop
    // stops there.
    for (const auto& h : tela.History())
        if (h.kind == ui::PromptKind::Question) {
            pergunta = h.text;
            break;
        }
    EXPECT_TRUE(pergunta.contains("Informada: 4")) << pergunta.toStdString();
    EXPECT_TRUE(pergunta.contains("Disponível: 3")) << pergunta.toStdString();
}

// ---------------------------------------------------------------- the start-up reminder lists
class ConferenciaLembretes : public Conferencia {
protected:
    void SetUp() override
    {
        Conferencia::SetUp();
        // The system path and the user name are globals that other tests rely on, so they are kept
        // and put back in TearDown. The settings file is removed to start from the case in which
        // no minimum has been stored.
        caminho = sCaminhoSistema;
        sCaminhoSistema = Pasta();
        QFile::remove(Pasta() + "ACVMNF.INI");
        usuario = IbUserName;
    }
    void TearDown() override
    {
        sCaminhoSistema = caminho;
        IbUserName = usuario;
        Conferencia::TearDown();
    }
    // The rows of the list the window shows (column `campo`), its caption and its first status panel.
    struct Lista {
        QString titulo, painel;
        QStringList linhas;
        bool mostrada = false;
    };
    static std::function<void(QWidget*)> Le(Lista& l, const QString& campo)
    {
        // The list is captured by reference, so it must live until the step has run; the column
        // name is copied, as it may be a temporary.
        return [&l, campo](QWidget* d) {
            l.mostrada = true;
            l.titulo = d->windowTitle();
            // An exception must not leave the step, because then the close below would be skipped
            // and the modal call would not return. It is turned into a test failure instead.
            try {
                auto* g = Filho<ui::DBGrid>(d, "dbgdPesquisa");
                auto* ds = g->DataSet();
                for (ds->First(); !ds->Eof(); ds->Next())
                    l.linhas << ds->FieldByName(campo).AsString().trimmed();
                auto* p = Filho<ui::StatusPanels>(d, "stInformacao");
                if (p && p->Count() > 0)
                    l.painel = p->Panels(0).Text();
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
            d->close();
        };
    }
    void Pedido(const QString& numero, const QString& cliente, const QString& emissao, double total,
                const QString& aux2 = "0", const QString& impresso = {}, const QString& local = "01")
    {
        // The defaults describe a plain open order of branch 01: AUX2 '0' and no mark in
        // IMPRESSO_NF. Each test row changes just the part that should keep it off the list.
        Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VELOCAL, AUX2, IMPRESSO_NF, DATA_EMISSAO, "
                        "VALOR_TOTAL) values ('%1', '%2', '%3', '%4', %5, '%6', %7)")
                    .arg(numero, cliente, local, aux2, impresso.isEmpty() ? "null" : "'" + impresso + "'", emissao)
                    .arg(total));
    }
    QString caminho, usuario;
};

TEST_F(ConferenciaLembretes, PedidosParaFaturarPorValorMinimo)
{
    const QString hoje = QDate::currentDate().toString("yyyy-MM-dd");
    const QString ontem = QDate::currentDate().addDays(-1).toString("yyyy-MM-dd");
    for (const auto& [c, n] : {std::pair{"00001", "ANA"}, std::pair{"00002", "BIA"}, std::pair{"00003", "CAIO"},
                               std::pair{"00004", "DORA"}})
        Executa(QString("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('%1', '%2')").arg(c, n));
    // The rule adds up a customer's open orders but tests the total just for today's ones; older
    // orders are listed in any case. DORA shows this, as her two orders together pass a limit that
    // neither passes alone.
    Pedido("01-1", "00001", hoje, 100);    // ANA: 100 open today
    Pedido("01-2", "00002", hoje, 0);      // BIA: 0 today
    Pedido("01-3", "00003", ontem, 50);    // CAIO: older than today
    Pedido("01-4", "00004", hoje, 60);     // DORA: 60 today + 50 yesterday = 110 open
    Pedido("01-5", "00004", ontem, 50);
    Pedido("01-6", "00003", ontem, 70, "1");        // a quotation
    Pedido("01-7", "00003", ontem, 70, "0", "S");   // invoiced
    Pedido("01-8", "00003", ontem, 70, "0", "C");   // cancelled
    Pedido("02-1", "00003", ontem, 70, "0", {}, "02");   // another branch
    // No ACVMNF.INI and the prompt cancelled: the warning, minimum 0: ANA (100 > 0), CAIO (older), DORA's older
    // order and her today's (110 > 0); not BIA (0 is not greater than 0). By name, then issue date.
    ui::ScriptedInteraction tela;
    tela.Cancel(ui::PromptKind::Number);
    Lista l;
    Roteiro r;
    r.Depois(Le(l, "numero_pedido"));
    VerificaPedidoFaturamentoPorValor("01");
    EXPECT_EQ(tela.MessageTexts(),
              QStringList({QString::fromUtf8("Valor mínimo de faturamento inválido! Verifique o arquivo ACVMNF.INI e tente novamente.")}));
    EXPECT_EQ(l.titulo, "Pedidos Liberados Para Faturamento");
    EXPECT_EQ(l.linhas, QStringList({"01-1", "01-3", "01-5", "01-4"}));
    EXPECT_FALSE(QFile::exists(Pasta() + "ACVMNF.INI")) << "cancelled: nothing written";
    // 100 typed: written to the file; ANA's 100 is not greater than 100, DORA's 110 is.
    tela.Clear();
    tela.AnswerNumber(100);
    Lista m;
    r.Depois(Le(m, "numero_pedido"));
    VerificaPedidoFaturamentoPorValor("01");
    EXPECT_TRUE(tela.MessageTexts().isEmpty()) << tela.MessageTexts().join("|").toStdString();
    EXPECT_EQ(m.linhas, QStringList({"01-3", "01-5", "01-4"}));
    QFile f(Pasta() + "ACVMNF.INI");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Splits at either kind of line end and drops empty pieces, which leaves the section heading
    // and the value whatever follows the last line.
    const QStringList linhas = QString::fromLatin1(f.readAll()).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0], QString::fromUtf8("[Valor Mínimo Nota Fiscal]"));
    f.close();
    // The file is there: no prompt; a minimum of 109,99 lists DORA's today's order, 110 leaves it out.
    for (const auto& [minimo, esperados] : {std::pair{QString("109,99"), QStringList({"01-3", "01-5", "01-4"})},
                                            std::pair{QString("110"), QStringList({"01-3", "01-5"})}}) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Written in the form the program reads: Latin-1 text, the heading first, then the amount
        // with a decimal comma. DORA's 110 is above 109,99 but not above 110, so the pair of
        // values pins a strict comparison.
        f.write(QString::fromUtf8("[Valor Mínimo Nota Fiscal]\r\n%1\r\n").arg(minimo).toLatin1());
        f.close();
        tela.Clear();
        Lista n;
        r.Depois(Le(n, "numero_pedido"));
        VerificaPedidoFaturamentoPorValor("01");
        EXPECT_EQ(n.linhas, esperados) << minimo.toStdString();
    }
    // A negative minimum: nothing shown.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QString::fromUtf8("[Valor Mínimo Nota Fiscal]\r\n-1\r\n").toLatin1());
    f.close();
    // A script without steps just records the windows that appear, so an empty record afterwards
    // proves that none was shown.
    Roteiro nada;
    VerificaPedidoFaturamentoPorValor("01");
    EXPECT_TRUE(nada.Vistos().isEmpty());
}

TEST_F(ConferenciaLembretes, ContasAReceberDoVendedor)
{
    // OPERADOR1 is salesperson 00010 (external); 00011 another salesperson.
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FOUSUARIO, FOVENDEDORTIPO) values ('00010', 'V', 'VENDEDOR UM', 'OPERADOR1', 'E')");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FOVENDEDORTIPO) values ('00011', 'V', 'VENDEDOR DOIS', 'E')");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'ANA')");
    // A null payment date marks an open title. R2 has the earliest due date, so it would come
    // first if another salesperson's titles were let through, and R3 is overdue but paid.
    const struct {
        const char* doc;
        const char* vendedor;
        const char* vencimento;
        double valor;
        const char* pagamento;
    } titulos[] = {{"R1", "00010", "2024-05-10", 100.5, nullptr},
                   {"R2", "00011", "2024-05-01", 1000, nullptr},
                   {"R3", "00010", "2024-04-01", 7, "2024-04-02"},   // paid
                   {"R4", "00010", "2024-06-01", 20, nullptr}};
    for (const auto& t : titulos)
        Executa(QString("insert into ACRC5001 (NUMERO_DOCUMENTO, CODIGO_CLIENTE, SEQUENCIA, CODIGO_FILIAL, DATA_EMISSAO, "
                        "DATA_VENCIMENTO, VALOR_DOCUMENTO, DATA_PAGAMENTO, CODIGO_VENDEDOR) values "
                        "('%1', '00001', 1, '01', '2024-01-01', '%2', %3, %4, '%5')")
                    .arg(t.doc, t.vencimento)
                    .arg(t.valor)
                    .arg(t.pagamento ? QString("'%1'").arg(t.pagamento) : "null", t.vendedor));
    IbUserName = "OPERADOR1";
    // Checked before the list, so that what follows rests on the user's link to a salesperson and
    // not on the rights of a master user.
    ASSERT_FALSE(UsuarioMestre());
    // Own unpaid titles by due date: R1 (10/05), R4 (01/06); total 100,50 + 20 = 120,50.
    Lista l;
    Roteiro r;
    r.Depois(Le(l, "NUMERO_DOCUMENTO"));
    VerificaVendedorContasReceber("OPERADOR1");
    EXPECT_EQ(l.titulo, "Contas a Receber Aberta/Atraso - Vendedor: VENDEDOR UM");
    EXPECT_EQ(l.linhas, QStringList({"R1", "R4"}));
    // The total has a decimal comma and two places; the supervisor's total further down also shows
    // the dot between thousands.
    EXPECT_EQ(l.painel, "Valor Total: 120,50");
    // Customer-specific 1 leaves out the titles in legal collection; the receivables hold no such mark, so the
    // list is the same and opens (it does not fail on the missing column).
    Parametro("UGESPECIFICOEMPRESA", "1");
    Lista j;
    r.Depois(Le(j, "NUMERO_DOCUMENTO"));
    EXPECT_NO_THROW(VerificaVendedorContasReceber("OPERADOR1"));
    EXPECT_EQ(j.linhas, QStringList({"R1", "R4"}));
    // Set back before the supervisor's case, so that the two conditions are not tested mixed
    // together.
    Parametro("UGESPECIFICOEMPRESA", "0");
    // A supervisor sees every salesperson's: R2 (01/05), R1, R4; total 1.000 + 120,50 = 1.120,50.
    Executa("update AUGC0501 set FOVENDEDORTIPO = 'S' where FCOD = '00010'");
    Lista s;
    r.Depois(Le(s, "NUMERO_DOCUMENTO"));
    VerificaVendedorContasReceber("OPERADOR1");
    EXPECT_EQ(s.linhas, QStringList({"R2", "R1", "R4"}));
    EXPECT_EQ(s.painel, "Valor Total: 1.120,50");
    // A user without a salesperson row: nothing shown.
    Roteiro nada;
    VerificaVendedorContasReceber("OPERADOR9");
    EXPECT_TRUE(nada.Vistos().isEmpty());
}

TEST_F(ConferenciaLembretes, OrcamentosVencidosDoVendedor)
{
    // Salesperson 00010 of OPERADOR1: quotation 01-1 valid until today and 01-3 until yesterday (listed), 01-2
    // until tomorrow, 01-4 of another salesperson, 01-5 an order: 01-1 and 01-3 by number, total 300,00. The
    // orders of this database carry no lost-sale reason, so none is left out for one.
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FOUSUARIO) values ('00010', 'V', 'VENDEDOR UM', 'OPERADOR1')");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00011', 'V', 'VENDEDOR DOIS')");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'ANA')");
    const QString hoje = QDate::currentDate().toString("yyyy-MM-dd");
    const QString amanha = QDate::currentDate().addDays(1).toString("yyyy-MM-dd");
    const QString ontem = QDate::currentDate().addDays(-1).toString("yyyy-MM-dd");
    // The validity date is also used as the issue date in the insert. Order 01-5 has expired like
    // 01-3 but is no quotation, and 01-4 is one of another salesperson, so each row fails one
    // condition at most.
    const struct {
        const char* numero;
        const char* aux2;
        QString validade;
        const char* vendedor;
    } pedidos[] = {{"01-1", "1", hoje, "00010"},
                   {"01-2", "1", amanha, "00010"},
                   {"01-3", "1", ontem, "00010"},
                   {"01-4", "1", ontem, "00011"},
                   {"01-5", "0", ontem, "00010"}};
    for (const auto& p : pedidos)
        Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VELOCAL, AUX2, DATA_EMISSAO, VEDATAVALIDADE, "
                        "CODIGO_VENDEDOR, VALOR_TOTAL) values ('%1', '00001', '01', '%2', '%3', '%3', '%4', 150)")
                    .arg(p.numero, p.aux2, p.validade, p.vendedor));
    IbUserName = "OPERADOR1";
    ui::ScriptedInteraction tela;
    Lista l;
    Roteiro r;
    r.Depois(Le(l, "NUMERO_PEDIDO"));
    EXPECT_NO_THROW(VerificaVendedorOrcamentosPendentes("OPERADOR1"));
    EXPECT_EQ(l.titulo, QString::fromUtf8("Orçamentos Com data de Validade Vencida - Vendedor: VENDEDOR UM"));
    // A quotation valid until today counts as expired today, so the comparison includes the
    // current date. Each is worth 150, which gives the total of 300,00.
    EXPECT_EQ(l.linhas, QStringList({"01-1", "01-3"}));
    EXPECT_EQ(l.painel, "Valor Total: 300,00");
    // nothing expired: no window
    Executa("update AVEC8501 set VEDATAVALIDADE = '" + amanha + "'");
    Roteiro nada;
    EXPECT_NO_THROW(VerificaVendedorOrcamentosPendentes("OPERADOR1"));
    EXPECT_TRUE(nada.Vistos().isEmpty());
}

TEST_F(ConferenciaLembretes, OrdensDeServicoDoSupervisorEDoTecnico)
{
    // OPERADOR1: a supervisor (kind N, salesperson type S) and technician 7. Service orders: 1 closed, left
    // 01/03; 2 open, of technician 7, in 05/03, left 04/03; 3 open, of technician 8, in 06/03, left 02/03;
    // 4 open, of technician 7, in 07/03.
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FOUSUARIO, FOVENDEDORTIPO) values ('00010', 'N', 'SUPERVISOR', 'OPERADOR1', 'S')");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'ANA')");
    Executa("insert into AATC06AT (ATCODIGO, ATNOME, ATUSUARIO) values (7, 'TECNICO SETE', 'OPERADOR1')");
    Executa("insert into AATC06AT (ATCODIGO, ATNOME) values (8, 'TECNICO OITO')");
    // Orders 3 and 4 have no closing mark at all, and a null has to count as not closed, just like
    // 'N'. Entry and exit dates run in different orders, so sorting by the wrong one would be
    // noticed.
    const struct {
        int codigo, tecnico;
        const char* baixa;
        const char* entrada;
        const char* saida;
        double valor;
    } ordens[] = {{1, 7, "S", "2024-02-20", "2024-03-01", 10},
                  {2, 7, "N", "2024-03-05", "2024-03-04", 20},
                  {3, 8, nullptr, "2024-03-06", "2024-03-02", 30},
                  {4, 7, nullptr, "2024-03-07", nullptr, 40}};
    for (const auto& o : ordens)
        Executa(QString("insert into AATC01AO (AOCODIGO, CLCODIGO, ATCODIGO, AOBAIXA, AODATAENTRADA, AODATASAIDA, AOVALORTOTAL) "
                        "values (%1, '00001', %2, %3, '%4', %5, %6)")
                    .arg(o.codigo)
                    .arg(o.tecnico)
                    .arg(o.baixa ? QString("'%1'").arg(o.baixa) : "null", o.entrada,
                         o.saida ? QString("'%1'").arg(o.saida) : "null")
                    .arg(o.valor));
    IbUserName = "OPERADOR1";
    ui::ScriptedInteraction tela;
    // supervisor: every order, closed ones too, by exit date, newest first (the one without exit date last
    // or first is the database's null order: only the dated ones are pinned); total 100,00
    Lista s;
    Roteiro r;
    r.Depois(Le(s, "AOCODIGO"));
    VerificaOrdemServicoPendente("OPERADOR1");
    EXPECT_EQ(s.titulo, QString::fromUtf8("Ordens de serviço Pendente"));
    QStringList datadas = s.linhas;
    // Order 4 has no exit date, so its place in the list is left open and the dated ones are
    // compared without it; the size check below still requires it to be listed.
    datadas.removeAll("4");
    EXPECT_EQ(datadas, QStringList({"2", "3", "1"}));
    EXPECT_EQ(s.linhas.size(), 4);
    EXPECT_EQ(s.painel, "Valor Total: 100,00");
    // technician 7: his orders not closed, by entry date, newest first: 4, 2; total 60,00
    Lista t;
    r.Depois(Le(t, "AOCODIGO"));
    // Takes no argument: the technician is found through the logged user, who is set above and
    // linked to technician 7 by ATUSUARIO.
    VerificaOrdemServicoInacabadaTecnico();
    EXPECT_EQ(t.titulo, QString::fromUtf8("Ordens de serviço Pendente"));
    // Order 1 is closed and order 3 belongs to technician 8. The other two are worth 40 and 20,
    // which gives the 60,00 of the panel.
    EXPECT_EQ(t.linhas, QStringList({"4", "2"}));
    EXPECT_EQ(t.painel, "Valor Total: 60,00");
    EXPECT_TRUE(tela.MessageTexts().isEmpty()) << tela.MessageTexts().join("|").toStdString();
    // not a supervisor: no list
    Executa("update AUGC0501 set FOVENDEDORTIPO = 'E'");
    Roteiro nada;
    VerificaOrdemServicoPendente("OPERADOR1");
    EXPECT_TRUE(nada.Vistos().isEmpty());
}

TEST_F(ConferenciaLembretes, ItensDeContratoAlemDaIdadeMaxima)
{
    // Ages by cast((now - birth) / 365 as integer): born 30 x 365 days ago gives 30, 31 x 365 gives 31.
    const QDate hoje = QDate::currentDate();
    Executa(QString("insert into AUGC0301 (CODIGO_CLIENTE, NOME, CLDATANASCIMENTO) values ('00001', 'ANA', '%1')")
                .arg(hoje.addDays(-30 * 365).toString("yyyy-MM-dd")));
    Executa(QString("insert into AUGC0301 (CODIGO_CLIENTE, NOME, CLDATANASCIMENTO) values ('00002', 'BIA', '%1')")
                .arg(hoje.addDays(-31 * 365).toString("yyyy-MM-dd")));
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PRIDADEMAXIMA) values ('P1', 'PLANO JOVEM', 30)");
    Executa("insert into AATC05AC (ACCODIGO, CLCODIGO) values (1, '00001')");
    Executa("insert into AATC05AC (ACCODIGO, CLCODIGO) values (2, '00002')");
    Executa("insert into AATC05ACIT (ACITCODIGO, ACCODIGO, CLCODIGO, PRCODIGO) values (1, 1, '00001', 'P1')");
    Executa("insert into AATC05ACIT (ACITCODIGO, ACCODIGO, CLCODIGO, PRCODIGO) values (2, 2, '00002', 'P1')");
    Lista l;
    QStringList linha;
    Roteiro r;
    // Uses a step of its own, as the comparison needs five columns of each row joined into one
    // text.
    r.Depois([&](QWidget* d) {
        l.titulo = d->windowTitle();
        auto* ds = Filho<ui::DBGrid>(d, "dbgdPesquisa")->DataSet();
        for (ds->First(); !ds->Eof(); ds->Next())
            l.linhas << QStringList{ds->FieldByName("CONTRATO").AsString(), ds->FieldByName("CLIENTE").AsString().trimmed(),
                                    ds->FieldByName("IDADE").AsString(), ds->FieldByName("ITEM").AsString().trimmed(),
                                    ds->FieldByName("LIMITE").AsString()}
                            .join("|");
        d->close();
    });
    MostrarContratoItemIdadeMaxima();
    EXPECT_EQ(l.titulo, "Contratos com idade excedida");
    EXPECT_EQ(l.linhas, QStringList({"2|BIA|31|PLANO JOVEM|30"})) << "ANA's 30 equals the maximum";
    // nobody beyond the maximum: no window
    Executa("update ACEC1101 set PRIDADEMAXIMA = 40");
    Roteiro nada;
    MostrarContratoItemIdadeMaxima();
    EXPECT_TRUE(nada.Vistos().isEmpty());
}

// ---------------------------------------------------------------- the sales-order pickers
class ConferenciaVendas : public Conferencia {
protected:
    void SetUp() override
    {
        Conferencia::SetUp();
        // One customer and two products are enough for these pickers; the orders and their items
        // are added by each test.
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'ANA')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', 'PORCA')");
    }
    void Pedido(const QString& numero, const QString& aux2, const QString& emissao)
    {
        Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VELOCAL, AUX2, DATA_EMISSAO) values "
                        "('%1', '00001', '01', '%2', '%3')")
                    .arg(numero, aux2, emissao));
    }
    void Item(const QString& pedido, int cod, const QString& produto, const QString& entrega, const QString& obs = {})
    {
        // Quantity and prices are the same on each item, because the tests look at the delivery
        // mark: an empty argument is stored as null and means not delivered.
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITENTREGA, OBS) "
                        "values ('%1', %2, '%3', 1, 10, 10, %4, %5)")
                    .arg(pedido)
                    .arg(cod)
                    .arg(produto, entrega.isEmpty() ? "null" : "'" + entrega + "'", obs.isEmpty() ? "null" : "'" + obs + "'"));
    }
};

TEST_F(ConferenciaVendas, PesquisaRapidaPorPVPESQUISAABERTO)
{
    // Order 01-1 (10/03): item 1 delivered, item 2 not; quotation 01-2 (12/03): item 1 not delivered, item 2
    // delivered. One row per item, newest order first.
    Pedido("01-1", "0", "2024-03-10");
    Item("01-1", 1, "P1", "E");
    Item("01-1", 2, "P2", "");
    Pedido("01-2", "1", "2024-03-12");
    Item("01-2", 1, "P1", "");
    Item("01-2", 2, "P2", "E");
    struct {
        const char* modo;
        QStringList linhas;   // order/item
    } casos[] = {
        {"N", {"01-2/1", "01-2/2", "01-1/1", "01-1/2"}},
        {"S", {"01-2/1", "01-1/2"}},   // undelivered items
        {"A", {"01-2/1"}},             // quotations with undelivered items
        {"O", {"01-2/1", "01-2/2"}},   // quotations
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modo);
        Parametro("PVPESQUISAABERTO", c.modo);
        QStringList linhas;
        QString titulo;
        Roteiro r;
        r.Depois([&](QWidget* d) {
            titulo = d->windowTitle();
            // The entry function keeps its window to itself, so the step reaches the grid by
            // casting the widget it is given.
            auto* ds = dynamic_cast<TfmPesquisa*>(d)->dbgdPesquisa->DataSet();
            for (ds->First(); !ds->Eof(); ds->Next())
                linhas << ds->FieldByName("numero_pedido").AsString().trimmed() + "/" + ds->FieldByName("cod").AsString();
            d->close();
        });
        SelecionaVendasRapidaClientes("00001", "ANA");
        EXPECT_EQ(titulo, QString::fromUtf8("Pesquisa Rápida de Pedidos do Cliente ANA"));
        // items of one order have no order between them
        EXPECT_EQ(linhas.size(), c.linhas.size());
        for (const auto& l : c.linhas)
            EXPECT_TRUE(linhas.contains(l)) << l.toStdString();
        // The first four characters are the order's number, "01-2" before "01-1". Neighbours may
        // be equal, as two items of one order are, but the number must not rise further down the
        // list.
        for (int i = 1; i < linhas.size(); ++i)
            EXPECT_GE(linhas[i - 1].left(4), linhas[i].left(4)) << "newest order first";
    }
}

TEST_F(ConferenciaVendas, UltimasVendasDoProdutoAoCliente)
{
    // Sales (operation kind 1) on 11 dates plus one entry (kind 5): the ten newest sales, newest first.
    Executa("insert into AFVC0901 (COD_OP, DESC_OP_NF, TIPO_OP) values ('00001', 'VENDA', '1')");
    Executa("insert into AFVC0901 (COD_OP, DESC_OP_NF, TIPO_OP) values ('00002', 'COMPRA', '5')");
    for (int d = 1; d <= 12; ++d) {
        const QString op = d == 12 ? "00002" : "00001";
        // Pads the number to six digits, so 7 is stored as 000007. The list shows the documents
        // without the zeros, which is why the expectation reads "11" down to "2".
        const QString doc = QString("%1").arg(d, 6, 10, QChar('0'));
        const QString data = QString("2024-03-%1").arg(d, 2, 10, QChar('0'));
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, COD_CLI, OPERACAO_DOC, LOCAL_DOC) values "
                        "('%1', '1', '00001', '%2', '01')")
                    .arg(doc, op));
        // Day, quantity and amount all follow from the loop's number, so each sale has its own
        // date and the ten newest are those of the days 2 to 11.
        Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, "
                        "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, DATA) values "
                        "('%1', '1', '00001', '%2', '01', 1, 'P1', %3, 2.5, %4, '%5')")
                    .arg(doc, op)
                    .arg(d)
                    .arg(d * 2.5)
                    .arg(data));
    }
    QStringList docs;
    QString titulo;
    Roteiro r;
    r.Depois([&](QWidget* d) {
        titulo = d->windowTitle();
        auto* ds = dynamic_cast<TfmPesquisa*>(d)->dbgdPesquisa->DataSet();
        for (ds->First(); !ds->Eof(); ds->Next())
            docs << ds->FieldByName("documento").AsString().trimmed();
        d->close();
    });
    MostrarUltimaComprasCliente("00001", "P1");
    EXPECT_EQ(titulo, QString::fromUtf8("Ultimas Vendas do Produto Código: P1"));
    // 11 down to 2: document 12 is an entry, document 1 the eleventh sale
    EXPECT_EQ(docs, QStringList({"11", "10", "9", "8", "7", "6", "5", "4", "3", "2"}));
}

// ---------------------------------------------------------------- a supplier's prices by quantity
TEST_F(Conferencia, PrecosDoFornecedorSemIdentificadorContamEMaisDeUmaLinhaAbreAJanela)
{
    // Supplier 00020: an "F" row, a row without identifier (not "Q", so it counts) and a "Q" row (left out):
    // two rows, so the window shows; the second is chosen.
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('PF', 'FARINHA')");
    Executa("insert into ACEC11DA (PRCODIGO, DASEQUENCIA, DAIDENTIFICADOR, DACODIGOEMITENTE, DADESCRICAO, DAVALOR, DADESCONTO) "
            "values ('PF', 1, 'F', '00020', 'FARDO', 33, 4)");
    Executa("insert into ACEC11DA (PRCODIGO, DASEQUENCIA, DAIDENTIFICADOR, DACODIGOEMITENTE, DADESCRICAO, DAVALOR, DADESCONTO) "
            "values ('PF', 2, null, '00020', 'SACO', 12.5, 1.5)");
    Executa("insert into ACEC11DA (PRCODIGO, DASEQUENCIA, DAIDENTIFICADOR, DACODIGOEMITENTE, DADESCRICAO, DAVALOR) "
            "values ('PF', 3, 'Q', '00020', 'QUANTIDADE', 1)");
    QString titulo;
    QStringList linhas;
    Roteiro r;
    r.Depois([&](QWidget* d) {
        titulo = d->windowTitle();
        auto* f = dynamic_cast<TfmPesquisa*>(d);
        ASSERT_NE(f, nullptr);
        auto* ds = f->dbgdPesquisa->DataSet();
        for (ds->First(); !ds->Eof(); ds->Next())
            linhas << ds->FieldByName("DADESCRICAO").AsString();
        // The window returns the values of the current row, so the wanted one is made current
        // before the result is set to OK. The caller then gets SACO with 12.5 and 1.5.
        ASSERT_TRUE(ds->Locate("DADESCRICAO", "SACO"));
        f->SetModalResult(ui::mrOk);
    });
    QString descricao;
    double valor = 9, desconto = 9;
    EXPECT_TRUE(SelecionaProdutoDescAlt("PF", "00020", descricao, valor, desconto));
    EXPECT_EQ(titulo, QString::fromUtf8("Preços Diferenciados do Fornecedor"));
    EXPECT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas.contains("FARDO") && linhas.contains("SACO"));
    EXPECT_EQ(descricao, "SACO");
    EXPECT_DOUBLE_EQ(valor, 12.5);
    EXPECT_DOUBLE_EQ(desconto, 1.5);
    // closed without choosing: false, the discount 0, the description as it was
    r.Depois([](QWidget* d) { d->close(); });
    descricao = "fica";
    // The second call starts from the values that the first one left, 12.5 and 1.5, so the zeros
    // below prove that a cancelled choice resets both numbers and keeps just the description.
    EXPECT_FALSE(SelecionaProdutoDescAlt("PF", "00020", descricao, valor, desconto));
    EXPECT_EQ(descricao, "fica");
    EXPECT_DOUBLE_EQ(desconto, 0);
    EXPECT_DOUBLE_EQ(valor, 0);
}

// ---------------------------------------------------------------- the dynamic registration window
class ConferenciaFormDinamica : public Conferencia {
protected:
    void SetUp() override
    {
        Conferencia::SetUp();
        // The registration of AUGC72ID over its own columns: key IDCODIGO, IDID with default R, IDTEXTO, IDDIAS
        // with default 7; saves confirmed.
        for (const char* sql :
             {"insert into AUGC90CY (CYCODIGO, CYID, CYNOME, CYTABELA, CYCONFIRMACAOSALVAR, CYSISTEMA) values "
              "(9001, 'P', 'Tipos de Documento', 'AUGC72ID', 'S', 'TESTE')",
              "insert into AUGC90CY (CYCODIGO, CYID, CYNOME, CYTABELA, CYORIGEM, CYNOMEFISICO) values "
              "(9002, 'C', 'Código', 'AUGC72ID', 'E', 'IDCODIGO')",
              "insert into AUGC90CY (CYCODIGO, CYID, CYNOME, CYTABELA, CYORIGEM, CYNOMEFISICO, CYDEFAULT) values "
              "(9003, 'C', 'Identificador', 'AUGC72ID', 'E', 'IDID', 'R')",
              "insert into AUGC90CY (CYCODIGO, CYID, CYNOME, CYTABELA, CYORIGEM, CYNOMEFISICO) values "
              "(9004, 'C', 'Texto', 'AUGC72ID', 'E', 'IDTEXTO')",
              "insert into AUGC90CY (CYCODIGO, CYID, CYNOME, CYTABELA, CYORIGEM, CYNOMEFISICO, CYDEFAULT) values "
              "(9005, 'C', 'Dias', 'AUGC72ID', 'E', 'IDDIAS', '7')",
              "insert into AUGC72ID (IDCODIGO, IDID, IDTEXTO, IDDIAS) values (900, 'P', 'DUPLICATA', 0)",
              "insert into AUGC72ID (IDCODIGO, IDID, IDTEXTO, IDDIAS) values (41, 'R', 'BOLETO', 0)"})
            Executa(QString::fromUtf8(sql));
    }
};

TEST_F(ConferenciaFormDinamica, NovoRegistroNumeradoComOsPadroesEGravacaoConfirmada)
{
    // The highest IDCODIGO is 900 (the template may hold lower ones): the new record is 901, IDID R and
    // IDDIAS 7 by default, IDTEXTO typed; the save by the button confirms with the message.
    ui::ScriptedInteraction tela;
    QString titulo;
    int linhas = -1;
    // Counted before the window opens and adds its own record. The template may bring rows along,
    // so the number is not written out.
    const int existentes = Linhas("select IDCODIGO from AUGC72ID").size();
    QString chave, id, dias;
    Roteiro r;
    r.Depois([&](QWidget* d) {
        auto* f = dynamic_cast<TfmFormDinamica*>(d);
        ASSERT_NE(f, nullptr);
        titulo = d->windowTitle();
        linhas = f->quDinamico.RecordCount();
        // Presses the real button, so the key and the default values are set by the window's own
        // code before the fields are read.
        f->bbnovo->click();
        chave = f->quDinamico.FieldByName("IDCODIGO").AsString();
        id = f->quDinamico.FieldByName("IDID").AsString();
        dias = f->quDinamico.FieldByName("IDDIAS").AsString();
        f->quDinamico.FieldByName("IDTEXTO").SetAsString("PIX");
        // A save ends with an abort even when it succeeds. It is caught inside the step, or the
        // close below would not run and the modal call would not return.
        try {
            f->bbSalvarClick();
        } catch (const db::EAbort&) {
            // the confirmation ends the action
        }
        d->close();
    });
    AbrirFormDinamica("AUGC72ID", {"IDCODIGO"}, {QString::fromUtf8("Código")}, {""}, true);
    EXPECT_EQ(r.Pendentes(), 0);
    EXPECT_EQ(titulo, "Tipos de Documento") << "buttons on: the registration's name";
    EXPECT_EQ(linhas, existentes) << "an empty first key: every row";
    EXPECT_EQ(chave, "901");
    EXPECT_EQ(id, "R");
    EXPECT_EQ(dias, "7");
    EXPECT_TRUE(tela.MessageTexts().contains(QString::fromUtf8("Operação efetuada com sucesso!")))
        << tela.MessageTexts().join("|").toStdString();
    // Read back from the table to show that the record was stored and did not just stay in the
    // window's dataset: the new key, both defaults and the typed text.
    EXPECT_EQ(Linhas("select IDCODIGO, IDID, IDTEXTO, IDDIAS from AUGC72ID where IDCODIGO = 901"),
              QStringList({"901|R|PIX|7"}));
    EXPECT_EQ(fmFormDinamica, nullptr);
}

// ---------------------------------------------------------------- titles linked to a forecast account
TEST_F(Conferencia, TitulosDaContaDePrevisaoPorVencimentoEFilial)
{
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'ANA')");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00020', 'F', 'FORNECEDOR')");
    // receivables: document, branch, due date; R4 is forecast on another account, R5 on none
    const struct {
        const char* doc;
        const char* filial;
        const char* vencimento;
        const char* conta;
    } receber[] = {{"R1", "01", "2024-03-10", "1001"}, {"R2", "01", "2024-03-20", "1001"},
                   {"R3", "02", "2024-03-15", "1001"}, {"R4", "01", "2024-03-15", "2002"}, {"R5", "01", "2024-03-12", nullptr}};
    // One counter numbers the links of both receivables and payables, as they share a table and
    // its key.
    int xp = 0;
    // A title is tied to its account by a row in ACXC94XP that repeats document, customer, branch
    // and sequence. R5 gets none, so it must not appear even when no dates are given.
    for (const auto& r : receber) {
        Executa(QString("insert into ACRC5001 (NUMERO_DOCUMENTO, CODIGO_CLIENTE, SEQUENCIA, CODIGO_FILIAL, DATA_EMISSAO, "
                        "DATA_VENCIMENTO, VALOR_DOCUMENTO) values ('%1', '00001', 1, '%2', '2024-03-01', '%3', 100)")
                    .arg(r.doc, r.filial, r.vencimento));
        if (r.conta)
            Executa(QString("insert into ACXC94XP (XPID, XPCODIGO, XCCODIGO, XPEMITENTE, XPDOCUMENTO, XPLOCAL, CRSEQUENCIA, "
                            "XPVALOR) values ('R', %1, '%2', '00001', '%3', '%4', 1, 100)")
                        .arg(++xp)
                        .arg(r.conta, r.doc, r.filial));
    }
    Executa("insert into ACPC6001 (NUMERO_DOCUMENTO, CODIGO_FORNECEDOR, SEQUENCIA_DOCUMENTO, PGLOCAL, LOCAL, DATA_EMISSAO, DATA_VCTO, "
            "VALOR_DCTO) values ('P1', '00020', 1, '01', 'A', '2024-03-01', '2024-03-11', 50)");
    Executa(QString("insert into ACXC94XP (XPID, XPCODIGO, XCCODIGO, XPEMITENTE, XPDOCUMENTO, XPLOCAL, CPSEQUENCIA, XPVALOR) "
                    "values ('P', %1, '1001', '00020', 'P1', '01', 1, 50)")
                .arg(++xp));
    // Empty dates and an empty branch are ways to ask for no limit. The second case ends on R2's
    // own due date and starts on R3's, which is left out by its branch and not by the date.
    struct {
        const char* tipo;
        const char* filial;
        const char* de;
        const char* ate;
        QStringList docs;
    } casos[] = {
        {"R", "01", "01/03/2024", "15/03/2024", {"R1"}},   // R2 due after the 15th, R3 another branch
        {"R", "01", "15/03/2024", "20/03/2024", {"R2"}},   // the last day counts to 23:59:59
        {"R", "01", "", "", {"R1", "R2"}},                 // no dates: every linked title of the branch
        {"R", "", "", "", {"R1", "R2", "R3"}},             // no branch: of all branches
        {"P", "", "", "", {"P1"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.filial + " " + c.de + " " + c.ate);
        QStringList docs;
        QString titulo, nome;
        Roteiro r;
        r.Depois([&](QWidget* d) {
            titulo = d->windowTitle();
            auto* ds = dynamic_cast<TfmPesquisa*>(d)->dbgdPesquisa->DataSet();
            for (ds->First(); !ds->Eof(); ds->Next())
                docs << ds->FieldByName("NUMERO_DOCUMENTO").AsString().trimmed();
            // Returns to the first row for the name, which comes from the customers for 'R' and
            // from the partners for 'P'.
            ds->First();
            nome = ds->FieldByName("Nome").AsString().trimmed();
            d->close();
        });
        MostraContasPrevisionadas(c.tipo, "1001", c.filial, c.de, c.ate);
        EXPECT_EQ(titulo, QString::fromUtf8("Contas Associadas à Previsão"));
        // Sorted here because the expectation is about which titles are listed, not about their
        // order in the window.
        docs.sort();
        EXPECT_EQ(docs, c.docs);
        EXPECT_EQ(nome, QString(c.tipo) == "P" ? "FORNECEDOR" : "ANA");
    }
}

// ---------------------------------------------------------------- a driver's vehicles
TEST_F(Conferencia, VeiculosDoMotoristaPorMarca)
{
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00005', 'M', 'JOAO')");
    for (const char* sql : {"insert into ACVC01TA (TACODIGO, TAMARCA, TAMODELO, TAPLACA, FOCODIGOMOTORISTA) values (3, 'VOLVO', 'FH', 'AAA1111', '00005')",
                            "insert into ACVC01TA (TACODIGO, TAMARCA, TAMODELO, TAPLACA, FOCODIGOMOTORISTA) values (1, 'SCANIA', 'R', 'BBB2222', '00005')",
                            "insert into ACVC01TA (TACODIGO, TAMARCA, TAMODELO, TAPLACA, FOCODIGOMOTORISTA) values (2, 'MERCEDES', 'A', 'CCC3333', '00005')",
                            "insert into ACVC01TA (TACODIGO, TAMARCA, TAMODELO, TAPLACA, FOCODIGOMOTORISTA) values (4, 'AGRALE', 'X', 'DDD4444', '00006')"})
        Executa(sql);
    // By make, not by code: MERCEDES (2), SCANIA (1), VOLVO (3); the other driver's AGRALE left out.
    QString titulo;
    QStringList codigos;
    Roteiro r;
    r.Depois([&](QWidget* d) {
        titulo = d->windowTitle();
        auto* f = dynamic_cast<TfmPesquisa*>(d);
        ASSERT_NE(f, nullptr);
        auto* ds = f->dbgdPesquisa->DataSet();
        for (ds->First(); !ds->Eof(); ds->Next())
            codigos << ds->FieldByName("TACODIGO").AsString();
        ASSERT_TRUE(ds->Locate("TAMARCA", "SCANIA"));
        // Accepts the row just located: the code handed back is that of SCANIA, 1, and not that of
        // the first row, 2.
        f->SetModalResult(ui::mrOk);
    });
    int veiculo = 0;
    EXPECT_TRUE(SelecionaVeiculoMotorista("00005", veiculo));
    EXPECT_EQ(titulo, QString::fromUtf8("Veículos Motorista: JOAO"));
    EXPECT_EQ(codigos, QStringList({"2", "1", "3"}));
    EXPECT_EQ(veiculo, 1);
    // a driver that is no registered partner: the caption ends after the colon; closed: false, unchanged
    r.Depois([&](QWidget* d) {
        titulo = d->windowTitle();
        d->close();
    });
    // A value that belongs to none of the vehicles, so an overwrite by the cancelled call would
    // show.
    veiculo = 9;
    EXPECT_FALSE(SelecionaVeiculoMotorista("00099", veiculo));
    EXPECT_EQ(titulo.trimmed(), QString::fromUtf8("Veículos Motorista:"));
    EXPECT_EQ(veiculo, 9);
    // an empty driver code
    ui::ScriptedInteraction tela;
    // A code made of blanks counts as empty. The call warns and aborts before it looks for
    // vehicles.
    EXPECT_THROW(SelecionaVeiculoMotorista("  ", veiculo), db::EAbort);
    EXPECT_EQ(tela.LastMessage(), QString::fromUtf8("Motorista inválido!"));
}

// ---------------------------------------------------------------- the measures' totals of the grid window
TEST_F(Conferencia, TotaisDasMedidasDoItemNoRodape)
{
    // Sale item 01-1/1 of P1: measures 1.234,5678 and 1 = 1.235,5678 (four decimals kept); item 2 another 100.
    for (const char* sql : {"insert into AVEC85VEME (VEMECODIGO, VECODIGO, VEITCODIGO, PRCODIGO, NUMERO_PEDIDO, COD, VEMEMEDIDATOTAL) values (1, '01-1', 1, 'P1', '01-1', 1, 1234.5678)",
                            "insert into AVEC85VEME (VEMECODIGO, VECODIGO, VEITCODIGO, PRCODIGO, NUMERO_PEDIDO, COD, VEMEMEDIDATOTAL) values (2, '01-1', 1, 'P1', '01-1', 1, 1)",
                            "insert into AVEC85VEME (VEMECODIGO, VECODIGO, VEITCODIGO, PRCODIGO, NUMERO_PEDIDO, COD, VEMEMEDIDATOTAL) values (3, '01-1', 2, 'P1', '01-1', 2, 100)",
                            // document 123/1 of P1: 0,5 + 0,25 = 0,75; another document 7
                            "insert into ACEM14MEME (MEMECODIGO, MEITDOCUMENTO, MEITSEQUENCIA, MEITLOCAL, MEITSERIE, MEITOPCODIGO, MEITCLCODIGO, MEITPRCODIGO, MEMEMEDIDATOTAL) values (1, '000123', 1, '01', '1', '00001', '00001', 'P1', 0.5)",
                            "insert into ACEM14MEME (MEMECODIGO, MEITDOCUMENTO, MEITSEQUENCIA, MEITLOCAL, MEITSERIE, MEITOPCODIGO, MEITCLCODIGO, MEITPRCODIGO, MEMEMEDIDATOTAL) values (2, '000123', 1, '01', '1', '00001', '00001', 'P1', 0.25)",
                            "insert into ACEM14MEME (MEMECODIGO, MEITDOCUMENTO, MEITSEQUENCIA, MEITLOCAL, MEITSERIE, MEITOPCODIGO, MEITCLCODIGO, MEITPRCODIGO, MEMEMEDIDATOTAL) values (3, '000777', 1, '01', '1', '00001', '00001', 'P1', 7)"})
        Executa(sql);
    db::MemTable venda("quVendaItemMed");
    // The record holds just the three fields that identify the sale item. The measures are in the
    // database, and the window has to find them through this key.
    venda.AddField("VECODIGO", db::FieldType::ftString, 20);
    venda.AddField("VEITCODIGO", db::FieldType::ftInteger);
    venda.AddField("PRCODIGO", db::FieldType::ftString, 11);
    venda.CreateDataSet();
    venda.Append();
    venda.FieldByName("VECODIGO").SetAsString("01-1");
    venda.FieldByName("VEITCODIGO").SetAsString("1");
    venda.FieldByName("PRCODIGO").SetAsString("P1");
    venda.Post();
    db::MemTable mov("quMovItemMed");
    // A stock movement needs a longer key than a sale item: document, branch, series, operation,
    // customer and product, with the sequence added as a number below.
    for (const char* c : {"MEITDOCUMENTO", "MEITLOCAL", "MEITSERIE", "MEITOPCODIGO", "MEITCLCODIGO", "MEITPRCODIGO"})
        mov.AddField(c, db::FieldType::ftString, 11);
    mov.AddField("MEITSEQUENCIA", db::FieldType::ftInteger);
    mov.CreateDataSet();
    mov.Append();
    for (const auto& [c, v] : {std::pair{"MEITDOCUMENTO", "000123"}, std::pair{"MEITLOCAL", "01"}, std::pair{"MEITSERIE", "1"},
                               std::pair{"MEITOPCODIGO", "00001"}, std::pair{"MEITCLCODIGO", "00001"}, std::pair{"MEITPRCODIGO", "P1"},
                               std::pair{"MEITSEQUENCIA", "1"}})
        mov.FieldByName(c).SetAsString(v);
    mov.Post();
    // Builds a window that is never shown, gives it the dataset and calls the data-change handler
    // by hand, as moving to a record would. A window without panels gives an empty text, so the
    // last check also holds in that case.
    auto total = [](db::DataSet& ds) {
        TfmPesquisa f;
        f.SetDataSet(&ds);
        ds.First();
        f.dsPesquisaDataChange();
        return f.stInformacao->Count() > 0 ? f.stInformacao->Panels(0).Text() : QString();
    };
    Parametro("UGESPECIFICOEMPRESA", "7");
    // 1234.5678 + 1 = 1235.5678. The 100 of item 2 has the same order and product, so it would be
    // added if the item number were left out of the condition.
    EXPECT_EQ(total(venda), "Total: 1.235,5678");
    EXPECT_EQ(total(mov), "Total: 0,75");
    Parametro("UGESPECIFICOEMPRESA", "0");
    EXPECT_FALSE(total(venda).startsWith("Total")) << "only for customer-specific 7";
}

// ---------------------------------------------------------------- the grid window's column buttons
TEST_F(Conferencia, DestinoDaTransportadoraComACidadeDeOrigemNaObservacao)
{
    // City 0001 CURITIBA has a carrier row; the destination chosen in the city search, 0002 LONDRINA, goes to
    // RCCODIGODESTINO and the remark reads "CURITIBA -> LONDRINA".
    Executa("insert into AUGC1601 (CODIGO, NOME, ESTADO) values ('0001', 'CURITIBA', 'PR')");
    Executa("insert into AUGC1601 (CODIGO, NOME, ESTADO) values ('0002', 'LONDRINA', 'PR')");
    db::MemTable transp("quCidXTransp");
    for (const char* c : {"FOCODIGO", "RCCODIGO", "RCCODIGODESTINO"})
        transp.AddField(c, db::FieldType::ftString, 5);
    transp.AddField("RTOBSERVACAO", db::FieldType::ftString, 100);
    transp.CreateDataSet();
    transp.Append();
    transp.FieldByName("RCCODIGO").SetAsString("0001");
    transp.Post();
    // The shared table of datasets is about to point at a local one. It is copied whole and put
    // back after the window has gone, so that later tests do not meet a pointer to a dataset that
    // no longer exists.
    const TDataSetsPesquisa antes = DataSetsPesquisa();
    DataSetsPesquisa().quCidXTransp = &transp;
    Roteiro r;
    r.Depois([](QWidget* d) {
        QTest::mouseClick(Filho<QPushButton>(d, "bbPesquisa"), Qt::LeftButton);
        auto* g = Filho<ui::DBGrid>(d, "dbgdPesquisaGeral");
        ASSERT_TRUE(g->DataSet()->Locate("CODIGO", "0002"));
        g->OnDblClick();
    });
    {
        TfmPesquisa f;
        f.tpdTipoCorrente = tpdCidadesXTransportadoras;
        f.SetDataSet(&transp);
        f.dbgdPesquisa->AddColumn("FOCODIGO", "Código", 50);
        f.dbgdPesquisa->AddColumn("RCCODIGODESTINO", "Código Destino", 80);
        // The button works for the column that is current, so the destination column is selected
        // first. The next line makes sure that the selection took, or the handler would act for
        // another column.
        f.dbgdPesquisa->setCurrentIndex(f.dbgdPesquisa->model()->index(0, 1));
        ASSERT_EQ(f.dbgdPesquisa->CurrentColumnIndex(), 1);
        f.dbgdPesquisaEditButtonClick();
    }
    DataSetsPesquisa() = antes;
    EXPECT_EQ(r.Pendentes(), 0);
    EXPECT_EQ(transp.FieldByName("RCCODIGODESTINO").AsString(), "0002");
    // The origin's name comes from RCCODIGO 0001 on the record, the other one from the city just
    // chosen.
    EXPECT_EQ(transp.FieldByName("RTOBSERVACAO").AsString(), "CURITIBA -> LONDRINA");
}

TEST_F(Conferencia, AmbienteDoPedidoPelaPesquisaComCodigoEDescricao)
{
    // The room search's choice, 2 COZINHA: AMCODIGO takes the code as an integer and AMDESCRICAO the description.
    Executa("insert into AUGC74AM (AMCODIGO, AMDESCRICAO) values (1, 'SALA')");
    Executa("insert into AUGC74AM (AMCODIGO, AMDESCRICAO) values (2, 'COZINHA')");
    db::MemTable ambientes("quAmbientesPedido");
    ambientes.AddField("AMCODIGO", db::FieldType::ftInteger);
    ambientes.AddField("AMDESCRICAO", db::FieldType::ftString, 60);
    ambientes.CreateDataSet();
    // Gives the grid one posted record with empty fields, so the chosen room has a row to go into.
    ambientes.Append();
    ambientes.Post();
    Roteiro r;
    r.Depois([](QWidget* d) {
        QTest::mouseClick(Filho<QPushButton>(d, "bbPesquisa"), Qt::LeftButton);
        auto* g = Filho<ui::DBGrid>(d, "dbgdPesquisaGeral");
        ASSERT_TRUE(g->DataSet()->Locate("AMDESCRICAO", "COZINHA"));
        g->OnDblClick();
    });
    {
        TfmPesquisa f;
        f.tpdTipoCorrente = tpdAmbientesPed;
        f.SetDataSet(&ambientes);
        f.dbgdPesquisa->AddColumn("AMCODIGO", QString::fromUtf8("Cód. Ambiente"), 90);
        f.dbgdPesquisa->AddColumn("AMDESCRICAO", "Desc. Ambiente", 150);
        f.dbgdPesquisa->setCurrentIndex(f.dbgdPesquisa->model()->index(0, 0));
        // One choice fills two fields: the code of the column whose button was pressed and the
        // description beside it, so the user does not have to type it.
        f.dbgdPesquisaEditButtonClick();
    }
    EXPECT_EQ(r.Pendentes(), 0);
    EXPECT_EQ(ambientes.FieldByName("AMCODIGO").AsString(), "2");
    EXPECT_EQ(ambientes.FieldByName("AMDESCRICAO").AsString(), "COZINHA");
}

// ---------------------------------------------------------------- the grid window's keys: states copied between operations
TEST_F(Conferencia, EstadosDeOutraOperacaoCopiadosParaACorrente)
{
    // Operation 2 has the states PR and SP (one of them of another origin), its code written "00002" in the
    // state rows; 3 has RJ. F3 with 2 chosen copies PR and SP to the current operation 1, each with a new code
    // and origin "O". The operation code is a number in the register and text in the state rows: they meet as
    // the number.
    for (const char* sql : {"insert into AFVC0901 (COD_OP, DESC_OP_NF, TIPO_OP) values ('00001', 'VENDA', '1')",
                            "insert into AFVC0901 (COD_OP, DESC_OP_NF, TIPO_OP) values ('00002', 'VENDA FORA', '1')",
                            "insert into AFVC0901 (COD_OP, DESC_OP_NF, TIPO_OP) values ('00003', 'VENDA RJ', '1')",
                            "insert into AFVC09OU (OUCODIGO, OFCODIGO, OUUF, OUID) values (gen_id(GEN_OUCODIGO, 1), '00002', 'PR', 'O')",
                            "insert into AFVC09OU (OUCODIGO, OFCODIGO, OUUF, OUID) values (gen_id(GEN_OUCODIGO, 1), '00002', 'SP', 'X')",
                            "insert into AFVC09OU (OUCODIGO, OFCODIGO, OUUF, OUID) values (gen_id(GEN_OUCODIGO, 1), '00003', 'RJ', 'O')"})
        Executa(sql);
    // the operation register's dataset, on the current operation
    db::Query operacao(&dm->Database1, &dm->IBTransaction1, "quOperacao");
    // The current operation is read from this dataset, so it is opened on the row of code 1 and
    // handed to the window through the shared table below.
    operacao.SetSQLText("select * from AFVC0901 where COD_OP = '00001'");
    operacao.Open();
    // The grid's own dataset is empty and lives in memory. The copied states are looked for in the
    // database instead, which is where the checks after the key read them.
    db::MemTable estados("quOperacaoUF");
    estados.AddField("OUCODIGO", db::FieldType::ftInteger);
    estados.AddField("OFCODIGO", db::FieldType::ftString, 5);
    estados.AddField("OUUF", db::FieldType::ftString, 2);
    estados.CreateDataSet();
    const TDataSetsPesquisa antes = DataSetsPesquisa();
    DataSetsPesquisa().quOperacao = &operacao;
    Roteiro r;
    r.Depois([](QWidget* d) {
        QTest::mouseClick(Filho<QPushButton>(d, "bbPesquisa"), Qt::LeftButton);
        auto* g = Filho<ui::DBGrid>(d, "dbgdPesquisaGeral");
        ASSERT_TRUE(g->DataSet()->Locate("cod_op", "00002"));
        g->OnDblClick();
    });
    ui::ScriptedInteraction tela;
    {
        TfmPesquisa f;
        f.tpdTipoCorrente = tpdOperacaoUF;
        f.SetDataSet(&estados);
        // The key opens the operation search as a modal window, where the queued step picks 00002.
        // Calling the handler directly avoids showing the grid window itself.
        f.ExecutaTecla(Qt::Key_F3, Qt::NoModifier);
    }
    DataSetsPesquisa() = antes;
    EXPECT_EQ(r.Pendentes(), 0);
    EXPECT_TRUE(tela.MessageTexts().isEmpty()) << tela.MessageTexts().join("|").toStdString();
    EXPECT_EQ(Linhas("select OUUF, OUID from AFVC09OU where cast(OFCODIGO as integer) = 1 order by OUUF"),
              QStringList({"PR|O", "SP|O"}));
    // Three rows were there and two are added, so five different codes mean that the copies did
    // not take over those of their sources.
    EXPECT_EQ(Linhas("select count(distinct OUCODIGO) from AFVC09OU"), QStringList({"5"})) << "new codes";
    EXPECT_EQ(Linhas("select count(*) from AFVC09OU where OFCODIGO = '00002'"), QStringList({"2"})) << "the source stays";
    EXPECT_EQ(Linhas("select count(*) from AFVC09OU where OUUF = 'RJ'"), QStringList({"1"})) << "another operation's";
}

// ---------------------------------------------------------------- the serial-number window's F7 lists
TEST_F(Conferencia, F7DaJanelaDeNumerosDeSerieContratoOuOrdemDeServico)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', 'PORCA')");
    for (const char* sql : {"insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSSTATUS) values (gen_id(GEN_NSCODIGO, 1), 'P1', 'S1', 'D')",
                            "insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSSTATUS) values (gen_id(GEN_NSCODIGO, 1), 'P1', 'S2', 'I')",
                            "insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSSTATUS) values (gen_id(GEN_NSCODIGO, 1), 'P2', 'S3', 'D')"})
        Executa(sql);
    // What F7 does depends on the text in the first panel. Each case puts one of the two texts
    // there and expects the column that belongs to it.
    struct {
        const char* painel;   // panel 0 before F7
        const char* coluna;   // the column the switch adds
    } casos[] = {{"F7 - Mostrar NS Contrato Disponível", "Código Contrato"}, {"F7 - Mostrar NS Disponível", "Ordem de Serviço"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.painel);
        db::Query q(&dm->Database1, &dm->IBTransaction1, "quNumeroSerieConferencia");
        // The condition 1 = 2 opens the query with its columns and no rows, so any number seen
        // after the key must come from the statement that the window puts in.
        q.SetSQLText("select ns.* from AUGC50NS ns where 1 = 2 order by ns.NSCODIGO");
        q.Open();
        TfmPesquisa f;
        f.tpdTipoCorrente = tpdNumeroSerie;
        f.ProdutoNS = "P1";
        f.SetDataSet(&q);
        DefineTextoPainel(f, 0, QString::fromUtf8(c.painel));
        f.ExecutaTecla(Qt::Key_F7, Qt::NoModifier);
        // the available numbers of the product: S1 only
        QStringList numeros;
        for (q.First(); !q.Eof(); q.Next())
            numeros << q.FieldByName("NSNUMERO").AsString();
        // S2 has status 'I' and S3 belongs to another product, so each would point to one missing
        // condition.
        EXPECT_EQ(numeros, QStringList({"S1"}));
        EXPECT_EQ(f.stInformacao->Panels(0).Text(), QString::fromUtf8("Duplo clique para selecionar número de série"));
        const int n = f.dbgdPesquisa->ColumnCount();
        ASSERT_GT(n, 0);
        // The switch adds its column behind the others, so the last one is looked at.
        EXPECT_EQ(f.dbgdPesquisa->Columns(n - 1).Title, QString::fromUtf8(c.coluna));
    }
}

// ---------------------------------------------------------------- the holiday calendar's weekend generation
TEST_F(Conferencia, FeriadosDeFimDeSemanaAteAntesDoFim)
{
    // From Monday 04/03/2024 to Monday 18/03/2024, the end day left out: the days 4 to 17 hold the Sundays 10
    // and 17 and the Saturdays 9 and 16. "Domingo" adds two rows, "Ambos" four (day 1 Sunday, 7 Saturday);
    // a cancelled date adds none.
    struct Caso {
        const char* resposta;
        bool cancela;
        QStringList esperado;   // AGDATA|AGDIASEMANA, in date order
    };
    const Caso casos[] = {
        {"Domingo", false, {"10/03/2024|1", "17/03/2024|1"}},
        {"Ambos", false, {"09/03/2024|7", "10/03/2024|1", "16/03/2024|7", "17/03/2024|1"}},
        {"Sábado", true, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        // The cases share one database, so the days generated by one would be counted in the next.
        Executa("delete from AUGC3301");
        ui::ScriptedInteraction tela;
        // A prompt that does not fit the script is reported as a failure of the test, where it
        // would otherwise be noticed just through its effects.
        tela.OnFailure = [](const QString& f) { ADD_FAILURE() << f.toStdString(); };
        // the dates first, then the day asked (a cancelled date asks nothing more)
        tela.AnswerDate(QDate(2024, 3, 4));
        if (c.cancela)
            tela.Cancel(ui::PromptKind::Date);
        else
            tela.AnswerDate(QDate(2024, 3, 18))
                .AnswerQuestion(QString::fromUtf8(c.resposta), QString::fromUtf8("Desejar gerar automaticamente qual dia?"));
        QString titulo;
        Roteiro r;
        r.Depois([&](QWidget* d) {
            titulo = d->windowTitle();
            auto* f = dynamic_cast<TfmPesquisa*>(d);
            ASSERT_NE(f, nullptr);
            // as the key handler runs it: a cancelled date ends the action quietly
            ui::Guard([&] { f->ExecutaTecla(Qt::Key_F8, Qt::NoModifier); });
            d->close();
        });
        SelecionaAgendaFeriado();
        EXPECT_EQ(titulo, "Agenda de Feriados");
        EXPECT_EQ(tela.Pending(), 0);
        const QStringList linhas = Linhas("select AGDATA, AGDIASEMANA from AUGC3301 where AGID = 'F' order by AGDATA");
        EXPECT_EQ(linhas, c.esperado);
        // each named after its day of the week (the day's display text)
        for (const QString& nome : Linhas("select COMPROMISSO, AGDIASEMANA from AUGC3301"))
            EXPECT_TRUE(nome.contains(nome.endsWith("|1") ? "Domingo" : QString::fromUtf8("Sábado")))
                << nome.toStdString();
    }
}

// ---------------------------------------------------------------- the franchise per group of a contract
TEST_F(Conferencia, FranquiaPorGrupoDoContratoOrdenadaEGravadaAoFechar)
{
    // Contract 5 has the groups PRETO (1000) and COLOR (500), contract 6 one of its own: the window lists
    // contract 5's by the group's description (COLOR, PRETO); a franchise typed and left unposted is posted
    // when the window goes (750), the query is left closed, and closing by the box is not OK.
    Executa("insert into AATC05CO (COCODIGO, CODESCRICAO, COID) values (1, 'COLOR', 'G')");
    Executa("insert into AATC05CO (COCODIGO, CODESCRICAO, COID) values (2, 'PRETO', 'G')");
    Executa("insert into AATC05FG (FGCODIGO, ACCODIGO, COCODIGO, FGFRANQUIA, FGVALORDOEXC) values (1, 5, 2, 1000, 0.1)");
    Executa("insert into AATC05FG (FGCODIGO, ACCODIGO, COCODIGO, FGFRANQUIA, FGVALORDOEXC) values (2, 5, 1, 500, 0.2)");
    Executa("insert into AATC05FG (FGCODIGO, ACCODIGO, COCODIGO, FGFRANQUIA, FGVALORDOEXC) values (3, 6, 1, 9, 0)");
    // the caller's query brings its own update statement
    db::Query franquias(&dm->Database1, &dm->IBTransaction1, "quFranquia");
    db::UpdateSQL gravacao;
    // The OLD_ prefix stands for the key as it was before the edit, so the update finds its row
    // through the value that was loaded.
    gravacao.ModifySQL << "update AATC05FG set FGFRANQUIA = :FGFRANQUIA where FGCODIGO = :OLD_FGCODIGO";
    franquias.UpdateObject = &gravacao;
    QString titulo;
    QStringList grupos;
    Roteiro r;
    r.Depois([&](QWidget* d) {
        titulo = d->windowTitle();
        for (franquias.First(); !franquias.Eof(); franquias.Next())
            grupos << franquias.FieldByName("CODESCRICAO").AsString().trimmed();
        franquias.First();
        // The record is left in edit state on purpose, with no Post: closing the window has to
        // store the 750, or the user's last entry would be lost.
        franquias.Edit();
        franquias.FieldByName("FGFRANQUIA").SetAsFloat(750);
        d->close();
    });
    EXPECT_FALSE(FranquiaPorGrupoContrato(5, franquias));
    EXPECT_EQ(r.Pendentes(), 0);
    EXPECT_EQ(titulo, "Franquia Por Grupo do Contrato");
    EXPECT_EQ(grupos, QStringList({"COLOR", "PRETO"}));
    EXPECT_FALSE(franquias.Active());
    // Opened again to read the value from the database. The dataset was left closed by the call,
    // so nothing kept in memory can make this check pass.
    franquias.Open();
    ASSERT_TRUE(franquias.Locate("FGCODIGO", 2));
    EXPECT_DOUBLE_EQ(franquias.FieldByName("FGFRANQUIA").AsFloat(), 750);
    franquias.Close();
}

// ---------------------------------------------------------------- the purchase data of a return's numbers
TEST_F(Conferencia, DadosDeCompraDosNumerosDaDevolucao)
{
    // Return 7 of branch 01 holds S1 and S2 of PNS (S3 is the same return in branch 02: left out). S1 was
    // bought twice (000111 from FORN A, then 000222 from FORN B) and sold (000333, not a purchase): its first
    // purchase row counts, 000111 / FORN A. S2 was bought once: 000444 / FORN B.
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00010', 'F', 'FORN A')");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00011', 'F', 'FORN B')");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (105, '5')");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (201, '1')");
    struct Linha {
        const char *numero, *documento, *local, *operacao, *parceiro, *devolucao;
    };
    // The last three rows carry the return's number and the others a null. S1 has two purchases
    // and a sale before its return, which tests that the operation's kind is looked at and that
    // the earliest purchase is taken.
    const Linha linhas[] = {
        {"S1", "000111", "01", "00105", "00010", nullptr},
        {"S1", "000222", "01", "00105", "00011", nullptr},
        {"S1", "000333", "01", "00201", "00099", nullptr},
        {"S2", "000444", "01", "00105", "00011", nullptr},
        {"S1", "000555", "01", "00201", "00099", "7"},
        {"S2", "000555", "01", "00201", "00099", "7"},
        {"S3", "000555", "02", "00201", "00099", "7"},
    };
    for (const auto& l : linhas)   // in this order: NSCODIGO rises with each row
        Executa(QString("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSSTATUS, MEDOCUMENTO, MELOCAL, OFCODIGO, "
                        "CLCODIGO, DECODIGO) values (gen_id(GEN_NSCODIGO, 1), 'PNS', '%1', 'D', '%2', '%3', '%4', '%5', %6)")
                    .arg(l.numero, l.documento, l.local, l.operacao, l.parceiro, l.devolucao ? l.devolucao : "null"));
    QString titulo;
    QStringList vistos;
    Roteiro r;
    r.Depois([&](QWidget* d) {
        titulo = d->windowTitle();
        auto* f = dynamic_cast<TfmPesquisa*>(d);
        if (f && f->dbgdPesquisa->DataSet()) {
            db::DataSet& q = *f->dbgdPesquisa->DataSet();
            for (q.First(); !q.Eof(); q.Next())
                vistos << q.FieldByName("NSNUMERO").AsString().trimmed() + "|" +
                              q.FieldByName("DOCUMENTOCOMPRA").AsString().trimmed() + "|" +
                              q.FieldByName("FORNECEDORCOMPRA").AsString().trimmed();
        }
        d->close();
    });
    // The arguments are the product, the return and the branch. S3 has the same return number but
    // lies in branch 02, so the branch is needed to tell the two returns apart.
    MostrarNSDocumentoCompraDevolucao("PNS", "7", "01", true);
    EXPECT_EQ(r.Pendentes(), 0);
    EXPECT_EQ(titulo, QString::fromUtf8("Dados de Compra por NS do Produto Código: PNS"));
    // Sorted because the test fixes the pairs of number and purchase, not the order of the rows.
    vistos.sort();
    EXPECT_EQ(vistos, QStringList({"S1|000111|FORN A", "S2|000444|FORN B"}));
}

// ---------------------------------------------------------------- the generic statement list
TEST_F(Conferencia, SQLGenericoComErroNaoAbreJanela)
{
    // A failing statement reaches the caller before any window shows.
    Roteiro r;
    // The column does not exist, so the server rejects the statement. The exception has to pass
    // through the call, and the empty record below shows that no empty window was left on the
    // screen.
    EXPECT_ANY_THROW(MostrarSQLGenerico("Consulta", "select NAOEXISTE from RAMO"));
    EXPECT_TRUE(r.Vistos().isEmpty());
}

// ---------------------------------------------------------------- the lines of business of a contact
TEST_F(Conferencia, RamosDoContato)
{
    // Contact 7 has the lines 001 and 002, contact 8 the line 003: the window lists contact 7's two under
    // "Ramos do Contato"; closed by the box it is not OK. A code of 0 (or below) warns and aborts.
    Ramos();
    Executa("insert into AUGC03RR (RRCODIGO, ANCODIGO, CLCODIGO, RACODIGO) values (1, 7, '', '001')");
    Executa("insert into AUGC03RR (RRCODIGO, ANCODIGO, CLCODIGO, RACODIGO) values (2, 7, '', '002')");
    Executa("insert into AUGC03RR (RRCODIGO, ANCODIGO, CLCODIGO, RACODIGO) values (3, 8, '', '003')");
    QString titulo;
    QStringList ramos;
    Roteiro r;
    r.Depois([&](QWidget* d) {
        titulo = d->windowTitle();
        auto* f = dynamic_cast<TfmPesquisa*>(d);
        // The window type and its dataset are both checked before use. If either is missing the
        // list stays empty and the comparison fails, while the window is still closed.
        if (f && f->dbgdPesquisa->DataSet()) {
            db::DataSet& q = *f->dbgdPesquisa->DataSet();
            for (q.First(); !q.Eof(); q.Next())
                ramos << q.FieldByName("DESC_RAMO").AsString().trimmed();
        }
        d->close();
    });
    EXPECT_FALSE(SelecionaRamoContato(7));
    EXPECT_EQ(r.Pendentes(), 0);
    EXPECT_EQ(titulo, "Ramos do Contato");
    ramos.sort();
    EXPECT_EQ(ramos, QStringList({"FERRAGENS SILVA", "MOVEIS FERRO"}));

    for (int codigo : {0, -1}) {
        ui::ScriptedInteraction tela;
        // Without a step: if a window opened after all, it would be recorded here and fail the
        // check for none.
        Roteiro nenhuma;
        EXPECT_THROW(SelecionaRamoContato(codigo), db::EAbort) << codigo;
        EXPECT_TRUE(tela.LastMessage().contains(QString::fromUtf8("Código do Contato"))) << tela.LastMessage().toStdString();
        EXPECT_TRUE(nenhuma.Vistos().isEmpty());
    }
}

// ---------------------------------------------------------------- the other values of a title
TEST_F(Conferencia, OutrosValoresDaContaPorTipoESequencia)
{
    // Title 0000123 of 00001 in branch 01: the receivable's sequence 1 has 10,00 (sequence 2 has 20,00, branch
    // 02 has 40,00), the payable's sequence 1 has 30,00. Each kind lists only its own row.
    const char* linhas[] = {
        "(1, 'R', '0000123', '00001', '01', '1', null, 10)",
        "(2, 'R', '0000123', '00001', '01', '2', null, 20)",
        "(3, 'P', '0000123', '00001', '01', null, '1', 30)",
        "(4, 'R', '0000123', '00001', '02', '1', null, 40)",
    };
    for (const char* l : linhas)
        Executa(QString("insert into ACRC54OV (OVCODIGO, OVID, OVDOCUMENTO, OVEMITENTE, OVLOCAL, CRSEQUENCIA, "
                        "CPSEQUENCIA, OVVALOR) values ") + l);
    struct Caso {
        const char* tipo;
        QStringList valores;
    };
    for (const Caso& c : {Caso{"R", {"10"}}, Caso{"P", {"30"}}}) {
        SCOPED_TRACE(c.tipo);
        QString titulo, painel;
        QStringList valores;
        Roteiro r;
        r.Depois([&](QWidget* d) {
            titulo = d->windowTitle();
            painel = Painel(d, 0);
            auto* f = dynamic_cast<TfmPesquisa*>(d);
            if (f && f->dbgdPesquisa->DataSet()) {
                db::DataSet& q = *f->dbgdPesquisa->DataSet();
                for (q.First(); !q.Eof(); q.Next())
                    valores << QString::number(q.FieldByName("OVVALOR").AsFloat());
            }
            d->close();
        });
        // Both calls pass the same document, holder, branch and sequence, so the kind alone makes
        // the difference between 10 and 30.
        SelecionaContaVal("0000123", "00001", "01", "1", c.tipo);
        EXPECT_EQ(r.Pendentes(), 0);
        EXPECT_EQ(titulo, "Outros Valores da Conta");
        EXPECT_EQ(painel, QString::fromUtf8("Valores válidos somente para baixar pelo cadastro de contas a receber"));
        EXPECT_EQ(valores, c.valores);
    }
}

// ---------------------------------------------------------------- a salesperson's visit schedule
TEST_F(Conferencia, AgendaDoVendedorSoAsVisitasDeleNovasComoSegunda)
{
    // Salesperson 00004 has visits on 01/03 and 05/03/2024, 00005 one on 03/03, and 04/03 is a holiday: the
    // schedule of 00004 lists its two, newest first, under "Agenda do Vendedor"; a row typed there starts as a
    // visit ("V") on a Monday ("2"). The agenda is left closed.
    Executa("insert into AUGC3301 (AGCODIGO, AGID, AGDATA, AGDIASEMANA, FOCODIGOVENDEDOR) values (1, 'V', '2024-03-01', '6', '00004')");
    Executa("insert into AUGC3301 (AGCODIGO, AGID, AGDATA, AGDIASEMANA, FOCODIGOVENDEDOR) values (2, 'V', '2024-03-05', '3', '00004')");
    Executa("insert into AUGC3301 (AGCODIGO, AGID, AGDATA, AGDIASEMANA, FOCODIGOVENDEDOR) values (3, 'V', '2024-03-03', '1', '00005')");
    // The holiday carries the same salesperson's code, so the list must go by the kind of entry as
    // well as by the person.
    Executa("insert into AUGC3301 (AGCODIGO, AGID, AGDATA, AGDIASEMANA, FOCODIGOVENDEDOR) values (4, 'F', '2024-03-04', '2', '00004')");
    QString titulo, id, dia;
    QStringList datas;
    // Kept outside the step because the dataset outlives the window: the checks after the call
    // read whether it was closed and its Tag was set back to 0.
    db::DataSet* agenda = nullptr;
    Roteiro r;
    r.Depois([&](QWidget* d) {
        titulo = d->windowTitle();
        auto* f = dynamic_cast<TfmPesquisa*>(d);
        if (f && (agenda = f->dbgdPesquisa->DataSet())) {
            for (agenda->First(); !agenda->Eof(); agenda->Next())
                datas << agenda->FieldByName("AGDATA").AsString();
            // Appends a row just to see the values it starts with, then cancels, so nothing is
            // written to the schedule.
            agenda->Append();
            id = agenda->FieldByName("AGID").AsString();
            dia = agenda->FieldByName("AGDIASEMANA").AsString();
            agenda->Cancel();
        }
        d->close();
    });
    SelecionaAgendaVendedor("00004");
    EXPECT_EQ(r.Pendentes(), 0);
    EXPECT_EQ(titulo, "Agenda do Vendedor");
    EXPECT_EQ(datas, QStringList({"05/03/2024", "01/03/2024"}));
    EXPECT_EQ(id, "V");
    EXPECT_EQ(dia, "2");
    ASSERT_NE(agenda, nullptr);
    EXPECT_FALSE(agenda->Active());
    EXPECT_EQ(agenda->Tag, 0);
}

// ---------------------------------------------------------------- the payment forms of a bank account
TEST_F(Conferencia, FormasDePagamentoDoBancoCarregadasSoQuandoFechadas)
{
    // The current bank record is 001 / 1234. A closed payment-forms dataset is loaded for it; an open one is
    // shown as the caller left it (no load). Either way the window reads "Cadastro de Formas de Pagamento".
    db::MemTable banco("quBanco");
    banco.AddField("CODIGO_BANCO", db::FieldType::ftString, 3);
    banco.AddField("COD_AGENCIA", db::FieldType::ftString, 5);
    banco.CreateDataSet();
    banco.Append();
    banco.FieldByName("CODIGO_BANCO").SetAsString("001");
    banco.FieldByName("COD_AGENCIA").SetAsString("1234");
    banco.Post();
    db::MemTable formas("quBancoTabVenc");
    for (const char* c : {"BCCODIGO", "BCCODIGOAGENCIA", "TVCODIGO", "DESCRICAO"})
        formas.AddField(c, db::FieldType::ftString, 60);
    formas.AddField("BCTVVALOR", db::FieldType::ftFloat);
    formas.AddField("BCTVJUROS", db::FieldType::ftFloat);
    formas.CreateDataSet();
    // Both datasets below are local to this test, so the former pointers are kept and put back at
    // the end.
    const TDataSetsPesquisa antes = DataSetsPesquisa();
    DataSetsPesquisa().quBanco = &banco;
    DataSetsPesquisa().quBancoTabVenc = &formas;
    QStringList cargas;
    auto anterior = std::exchange(ServicosPesquisa().CarregaBancoFormasPagamento,
                                  [&](const QString& b, const QString& a) {
                                      cargas << b + "/" + a;
                                      formas.Open();
                                  });
    for (bool aberto : {false, true}) {
        SCOPED_TRACE(aberto ? "open" : "closed");
        cargas.clear();
        // Brings the dataset into the state that the case is about, whatever the previous pass
        // left behind.
        if (aberto && !formas.Active())
            formas.Open();
        if (!aberto)
            formas.Close();
        QString titulo;
        Roteiro r;
        r.Depois([&](QWidget* d) {
            titulo = d->windowTitle();
            d->close();
        });
        MostrarBancoFormasPagamento(formas);
        EXPECT_EQ(r.Pendentes(), 0);
        EXPECT_EQ(titulo, "Cadastro de Formas de Pagamento");
        // A closed dataset is loaded exactly once, with the key of the current bank record; an
        // open one causes no call, so the caller's own rows are not replaced.
        EXPECT_EQ(cargas, aberto ? QStringList() : QStringList({"001/1234"}));
    }
    // The function put in above refers to variables of this test, so it must not stay in the
    // shared services once they are gone.
    ServicosPesquisa().CarregaBancoFormasPagamento = anterior;
    DataSetsPesquisa() = antes;
}

} // namespace
