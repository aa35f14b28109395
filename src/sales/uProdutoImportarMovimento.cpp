// The text import window: the modes, the grid table and its columns, the layout-driven reading of a file
// and the buttons. The writers are in uProdutoImportarMovimentoGravacao.cpp.
#include "sales/uProdutoImportarMovimento.h"
#include "sales/uProdutoImportarMovimentoInterno.h"
#include "sales/uConfiguraImpressao.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "partners/dmParceiros.h"
#include "platform/db/Errors.h"
#include "platform/db/NumberCheck.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "reports/uRelatorio.h"
#include "ui_uProdutoImportarMovimento.h"
#include <QCheckBox>
#include <QByteArray>
#include <QColor>
#include <QElapsedTimer>
#include <QLocale>
#include <QPushButton>
#include <QVariant>
#include <cmath>
#include <exception>
#include <memory>
#include <utility>

// Reads a text file of fixed positions into the memory table cdsArquivo, one row per line, and
// hands the rows to the writer of the window's mode. The mode, found once by ModoDoTipo, decides
// the layout, the components read, the grid columns and the database columns whose limits the
// numbers must respect. AbrirMovimentoTexto drives the reading: it fills a row, divides it, checks
// it and posts it, in that order, because the limits apply to the divided values. Leitura carries
// what these steps share: places, divisors, limits, remembered lookups and the line's original
// texts. A cancelled or refused reading leaves the grid empty.
TfmProdutoImportarMovimento* fmProdutoImportarMovimento = nullptr;

namespace importacao {

// The last number is the layout's IPIDENTIFICADOR in AUGC11IP; the stock modes share 4, while
// purchases use 19 and sales orders 11.
const ModoImportacaoDef modos[] = {
    {"BALANÇO", ModoImportacao::Balanco, "Importação de Arquivo de Balanço de Estoque", 4},
    {"ENTRADA", ModoImportacao::Entrada, "Importação de Arquivo de Entrada de Estoque", 4},
    {"COMPRA", ModoImportacao::Compra, "Importação de Arquivo de Ordem de Compra", 19},
    {"PEDIDOVENDA", ModoImportacao::PedidoVenda, "Importação de Arquivo de Pedido de Venda", 11},
    {"LIVROFISCAL", ModoImportacao::LivroFiscal, "Importação de Movimento de Estoque", 4},
};
// What ModoDoTipo answers for an empty or unknown type. It stays out of modos because it is no
// match but the fallback.
const ModoImportacaoDef modoMovimento{"", ModoImportacao::Movimento, "Importação de Movimento de Estoque", 4};

// The grid table's fields: name, type, width, caption.
struct CampoArquivo {
    const char* nome;
    db::FieldType tipo;
    int tamanho;
    const char* rotulo;
};
// The text widths also serve as limits for divided texts: "1230" divided by 100 becomes "12,3",
// which just fits the 4 characters of moitHora.
const CampoArquivo camposArquivo[] = {
    {"moLote", db::FieldType::ftString, 15, "Lote"},
    {"prCodigo", db::FieldType::ftString, 11, "Código "},
    {"prDescricao", db::FieldType::ftString, 50, "Descrição"},
    {"moitQuantidade", db::FieldType::ftFloat, 0, "Quantidade"},
    {"moitPeso", db::FieldType::ftFloat, 0, "Peso"},
    {"moitTaraPrim", db::FieldType::ftFloat, 0, "Tara Primária"},
    {"moitTaraSec", db::FieldType::ftFloat, 0, "Tara Secundária"},
    {"moitData", db::FieldType::ftString, 8, "Data"},
    {"moitHora", db::FieldType::ftString, 4, "Hora"},
    {"prBarCode", db::FieldType::ftString, 13, "Código Barras"},
    {"moitEmbalagem", db::FieldType::ftFloat, 0, "Embalagem"},
    {"moitObservacao", db::FieldType::ftString, 100, "Observação"},
    {"clCodigo", db::FieldType::ftString, 5, "Cliente"},
    {"foCodigoTransp", db::FieldType::ftString, 5, "Transporte"},
    {"tvCodigo", db::FieldType::ftString, 2, "Tabela Venc."},
    {"moitValor", db::FieldType::ftFloat, 0, "Valor Unitário"},
    {"moitSequencia", db::FieldType::ftString, 10, "Sequência"},
    {"prCodigoFornecedor", db::FieldType::ftString, 30, "Código Fornecedor"},
};

// The design's grid columns, left to right: the first six grey (all but the bar code read-only).
struct ColunaArquivo {
    const char* campo;
    const char* titulo;   // nullptr: the field's caption
    bool cinza;
    bool somenteLeitura;
};
// The order counts: religacoesPedido and colunasOcultasPedido address these columns by position,
// so one inserted or moved here means renumbering them.
const ColunaArquivo colunasArquivo[] = {
    {"moLote", nullptr, true, true},          {"moitHora", nullptr, true, true},
    {"moitData", nullptr, true, true},        {"prBarCode", nullptr, true, false},
    {"prCodigo", nullptr, true, true},        {"prDescricao", nullptr, true, true},
    {"moitQuantidade", "Qtde.", false, false}, {"moitPeso", nullptr, false, false},
    {"moitTaraPrim", nullptr, false, false},  {"moitTaraSec", nullptr, false, false},
    {"moitEmbalagem", nullptr, false, false}, {"moitSequencia", nullptr, false, false},
    {"moitValor", nullptr, false, false},     {"prCodigoFornecedor", nullptr, false, false},
};

// The order modes' rebinds (columns counted from 1); columns 10 and 11 are hidden.
struct ReligaColuna {
    int coluna;
    const char* campo;
    const char* tituloCompra;
    const char* tituloVenda;
    int largura;   // -1: as designed
};
// Column 1 changes from the lot to the customer or supplier, 2 from the hour to tvCodigo, 8 from
// the weight to the carrier, and 9 from the primary tare to the observation.
const ReligaColuna religacoesPedido[] = {
    {1, "clCodigo", "Fornecedor", "Cliente", -1},
    {2, "tvCodigo", "Tab.Venc.", "Tab.Venc.", 100},
    {8, "foCodigoTransp", "Transp.", "Transp.", -1},
    {9, "moitObservacao", "Observação", "Observação", 200},
};
// The secondary tare and the packaging, which the order modes do not read.
const int colunasOcultasPedido[] = {10, 11};

// Which component each mode reads and the row field it fills.
struct ComponenteLayout {
    const char* nome;
    bool movimento, venda, compra;
    const char* campo;
};
// DataOperacao and DataEntrega fill the same field but are read in different modes, so within one
// mode a field has a single source. A component not flagged for the mode gets no place from the
// layout. The names must match those the line readers pass to Pos.
const ComponenteLayout componentes[] = {
    {"CodigoItem", true, true, true, "prCodigo"},
    {"BarCode", true, true, true, "prBarCode"},
    {"PRCODIGOFORNECEDOR", false, true, true, "prCodigoFornecedor"},
    {"CodigoCliente", false, true, true, "clCodigo"},
    {"Lote", true, false, false, "moLote"},
    {"DataOperacao", true, false, false, "moitData"},
    {"DataEntrega", false, true, true, "moitData"},
    {"HoraOperacao", true, false, false, "moitHora"},
    {"NumeroItem", true, false, false, "moitSequencia"},
    {"Quantidade", true, true, true, "moitQuantidade"},
    {"PesoConsiderado", true, false, false, "moitPeso"},
    {"TaraPrimaria", true, false, false, "moitTaraPrim"},
    {"TaraSecundaria", true, false, false, "moitTaraSec"},
    {"NumeroEmbalagem", true, false, false, "moitEmbalagem"},
    {"ValorUnitario", true, false, true, "moitValor"},
    {"Observacao", false, true, true, "moitObservacao"},
    {"CodigoTransp", false, true, true, "foCodigoTransp"},
    {"CodigoTab", false, true, true, "tvCodigo"},
};

// The divisions, in their order: text fields divide by any divisor but 0; numbers (and the supplier's code)
// only by one above 0.
struct DivisaoCampo {
    const char* campo;
    bool texto;
    bool qualquerSinal;
};
// The order matters because a text that is no number ends the row's divisions: a product code
// "AB12" with a divisor other than 0 leaves the later fields, the quantity among them, undivided.
const DivisaoCampo divisoes[] = {
    {"prCodigo", true, true},        {"prBarCode", true, true},       {"clCodigo", true, true},
    {"moitData", true, true},        {"moitHora", true, true},        {"moLote", true, true},
    {"moitSequencia", true, true},   {"moitQuantidade", false, false}, {"moitPeso", false, false},
    {"moitTaraPrim", false, false},  {"moitTaraSec", false, false},   {"moitValor", false, false},
    {"moitEmbalagem", false, false}, {"prCodigoFornecedor", true, false},
};

// The movement modes' numbers, in reading order: the first that is no number leaves it and the rest empty.
const char* const numerosMovimento[][2] = {
    {"Quantidade", "moitQuantidade"},     {"PesoConsiderado", "moitPeso"}, {"TaraPrimaria", "moitTaraPrim"},
    {"TaraSecundaria", "moitTaraSec"},   {"ValorUnitario", "moitValor"},  {"NumeroEmbalagem", "moitEmbalagem"},
};

// A new customer from the fixed positions of a sales-order line (1-based position, characters).
struct CampoClienteNovo {
    const char* coluna;
    int posicao;
    int tamanho;
};
// The tax number's place, 201 with 18 characters, is also written as mid(200, 18) in
// ClienteImportado and PreencheLinhaPedido; the three must change together.
const CampoClienteNovo camposClienteNovo[] = {
    {"NOME_FANTASIA", 11, 60}, {"NOME", 141, 40},   {"CGC_CNPJ", 201, 18}, {"EMAIL", 220, 100},
    {"TELEFONE1", 320, 13},    {"CIDADE", 334, 30}, {"ESTADO", 364, 2},    {"CEP", 367, 9},
};

const QColor cinza(0xF0, 0xF0, 0xF0);

QLocale LocaleVirgula()
{
    // Takes the comma as decimal sign and refuses group separators: "1234,5" is 1234.5, while
    // "1.234,5" is not a number. The readers therefore pass their texts through TirarEspaco or
    // TirarEspacoPonto first.
    QLocale l(QLocale::Portuguese, QLocale::Brazil);
    l.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    return l;
}

// The shortest decimal text of a number, with the decimal comma.
QString TextoNumero(double v)
{
    // Fifteen significant digits hide binary rounding (0.1 + 0.2 gives "0,3"), and the format
    // drops trailing zeros: 1250 / 100 gives "12,5".
    QString s = QString::number(v, 'g', 15);
    s.replace('.', ',');
    return s;
}

// The text at a component's place: a position beyond the line's end gives "".
QString TrechoDaLinha(const QString& linha, const PosicaoTamanho& p)
{
    // Places count from 1, hence the -1 below. A piece that runs past the end is cut short:
    // position 4 with 5 characters of "ABCDE" gives "DE". A position or size below 1 gives "".
    if (p.posicao < 1 || p.tamanho < 1 || p.posicao > linha.size())
        return {};
    return linha.mid(p.posicao - 1, p.tamanho);
}

PosicaoTamanho Posicao(const std::map<QString, PosicaoTamanho>& p, const char* componente)
{
    // The map's keys are in upper case, so the name is raised before the search; a component that
    // was not loaded gets the default place.
    const auto it = p.find(QString::fromLatin1(componente).toUpper());
    return it == p.end() ? PosicaoTamanho{} : it->second;
}

bool LidoNoModo(const ComponenteLayout& c, ModoImportacao m)
{
    // Every mode other than the two order modes reads the movement set.
    switch (m) {
    case ModoImportacao::PedidoVenda: return c.venda;
    case ModoImportacao::Compra: return c.compra;
    default: return c.movimento;
    }
}

// Separates the modes read by PreencheLinhaPedido, with their rebound columns, from those read by
// PreencheLinhaMovimento.
bool ModoPedido(ModoImportacao m) { return m == ModoImportacao::PedidoVenda || m == ModoImportacao::Compra; }

// Where each number of a row goes (the column that must hold it) in the movement, sales and purchase modes.
struct DestinoNumero {
    const char* campo;
    const char* movimento;
    const char* venda;
    const char* compra;
};
// A nullptr means that the mode sets no column limit for the number. The weight is held to the
// same column as the quantity, and both tares share one column too.
const DestinoNumero destinosNumeros[] = {
    {"moitQuantidade", "ACEM14IT.QUNATIDADEPRODUTO", "AVEC85IT.QUANTIDADE", "ACOC80IT.QUANTIDADE"},
    {"moitPeso", "ACEM14IT.QUNATIDADEPRODUTO", nullptr, nullptr},
    {"moitTaraPrim", "ACEM14IT.QTDE_POSTERIOR_BALANCO", nullptr, nullptr},
    {"moitTaraSec", "ACEM14IT.QTDE_POSTERIOR_BALANCO", nullptr, nullptr},
    {"moitValor", "ACEM14IT.VALOR_UNITARIOPRODUTO", nullptr, "ACOC80IT.VALOR_UNITARIO"},
    {"moitEmbalagem", "ACEM14IT.AUX2", nullptr, nullptr},
};

const char* const rotinaLeitura = "[TfmProdutoImportarMovimento.AbrirMovimentoTexto]";

namespace {
// Opens the statement with P1..Pn bound to the values and reads it; a failure is recorded and read as empty.
template <class T, class Ler>
T AbreLendo(const QString& rotina, const QString& sql, const QVariantList& valores, Ler ler)
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1);
    try {
        q.SetSQLText(sql);
        // The parameters count from 1: valores[0] goes to :P1.
        for (int i = 0; i < valores.size(); ++i)
            q.ParamByName(QString("P%1").arg(i + 1)).SetValue(valores[i]);
        q.Open();
        // No row leaves the default value, and so does a recorded failure below: the caller cannot
        // tell the two apart.
        T r;
        if (!q.Eof())
            r = ler(q);
        q.Close();
        return r;
    } catch (const db::EAbort&) {
        // An abort goes on to the caller; other exceptions are recorded and end here.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco(rotina, e, sql);
        return {};
    }
}
} // namespace

QVariant Consulta(const QString& rotina, const QString& sql, const QVariantList& valores)
{
    // Only the first column of the first row counts.
    return AbreLendo<QVariant>(rotina, sql, valores, [](db::Query& q) { return q.Fields(0).Value(); });
}

QVariantMap Linha(const QString& rotina, const QString& sql, const QVariantList& valores)
{
    return AbreLendo<QVariantMap>(rotina, sql, valores, [](db::Query& q) {
        QVariantMap r;
        // The keys are in upper case, so callers must ask for the columns that way.
        for (int i = 0; i < q.FieldCount(); ++i)
            r.insert(q.Fields(i).FieldName.toUpper(), q.Fields(i).Value());
        return r;
    });
}

ConsultaGuardada::ConsultaGuardada(QString rotina, QString sql) : rotina_(std::move(rotina)), sql_(std::move(sql)) {}
ConsultaGuardada::~ConsultaGuardada() = default;

// Answers a repeated value from memory and asks the database once per new one. A value without a
// row is remembered too, as a null answer, but a failure is not, so the next call tries again.
// Changes made to the table meanwhile are not seen, which is why ClienteImportado stores the
// customer it creates itself.
QVariant ConsultaGuardada::operator()(const QString& valor)
{
    if (const auto it = respostas_.constFind(valor); it != respostas_.constEnd())
        return *it;
    try {
        // Built and prepared at the first question that memory cannot answer, then reused with
        // only P1 changing.
        if (!q_) {
            q_ = std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1);
            q_->SetSQLText(sql_);
            q_->Prepare();
        }
        q_->ParamByName("P1").SetValue(valor);
        q_->Open();
        const QVariant r = q_->Eof() ? QVariant() : q_->Fields(0).Value();
        q_->Close();
        respostas_.insert(valor, r);
        return r;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The failed query may have been left open or half prepared; dropping it makes the next
        // call start with a new one.
        q_.reset();
        TratarExcecaoBanco(rotina_, e, sql_);
        return {};
    }
}

ConsultaLinhaGuardada::ConsultaLinhaGuardada(QString rotina, QString sql)
    : rotina_(std::move(rotina)), sql_(std::move(sql))
{
}
ConsultaLinhaGuardada::~ConsultaLinhaGuardada() = default;

// Works like the single-value lookup but keeps the whole row, its keys in upper case; a value
// without a row is remembered as an empty map.
QVariantMap ConsultaLinhaGuardada::operator()(const QString& valor)
{
    if (const auto it = respostas_.constFind(valor); it != respostas_.constEnd())
        return *it;
    try {
        if (!q_) {
            q_ = std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1);
            q_->SetSQLText(sql_);
            q_->Prepare();
        }
        q_->ParamByName("P1").SetValue(valor);
        q_->Open();
        QVariantMap r;
        if (!q_->Eof())
            for (int i = 0; i < q_->FieldCount(); ++i)
                r.insert(q_->Fields(i).FieldName.toUpper(), q_->Fields(i).Value());
        q_->Close();
        respostas_.insert(valor, r);
        return r;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        q_.reset();
        TratarExcecaoBanco(rotina_, e, sql_);
        return {};
    }
}

// "12,50" gives 12.5; an empty text, "AB" or "1.250,00" gives no value. Spellings of a value that
// is not finite need a test of their own, so callers also use NonFiniteText.
std::optional<double> NumeroVirgula(const QString& texto)
{
    bool ok = false;
    const double v = LocaleVirgula().toDouble(texto, &ok);
    // a number too large to convert comes back infinite: a number still, which no column holds
    if (!ok && !std::isinf(v))
        return std::nullopt;
    return v;
}

} // namespace importacao

using namespace importacao;

// Lives for one call of AbrirMovimentoTexto, so the remembered lookups serve one file and the next
// one asks the database afresh. Places, divisors and limits are set before the first line; textos
// and divididos are cleared at each line.
struct TfmProdutoImportarMovimento::Leitura {
    std::map<QString, PosicaoTamanho> posicoes;       // by component, upper case
    std::map<QString, double> divisores;              // by row field
    std::map<QString, db::NumberLimit> limites;       // the row's numbers (and divided texts) by row field
    // Where several products share a bar code, "first 1" takes a single one of them, in no stated
    // order.
    ConsultaGuardada porBarras{rotinaLeitura, "select first 1 CODIGO from ACEC1101 where OUTRO_CODIGO = :P1"};
    ConsultaGuardada porFornecedor{rotinaLeitura,
                                   "select first 1 CODIGO from ACEC1101 where PRCODIGOFORNECEDOR = :P1"};
    ConsultaGuardada descricao{rotinaLeitura, "select DESCRICAO from ACEC1101 where CODIGO = :P1"};
    ConsultaGuardada clientePorCnpj{"[TfmProdutoImportarMovimento.ClienteImportado]",
                                    "select first 1 CODIGO_CLIENTE from AUGC0301 where CGC_CNPJ = :P1"};
    // the line being read: the text each number came from, and the text fields its divisions changed
    std::map<QString, QString> textos;
    // Being in this map is also what tells ConfereNumerosLinha that a text field was divided and
    // must be checked as a number.
    std::map<QString, QString> divididos;   // the text each had before

    QString Descricao(const QString& codigo) { return codigo.isEmpty() ? QString() : descricao(codigo).toString(); }
    // a component's place, looked up once per name (the names are the literals the readers pass; every line
    // asks for a dozen)
    std::map<const char*, PosicaoTamanho> porNome;
    // The key is the literal's address, not its characters: the same name at two addresses merely
    // makes two entries with the same place. A place is remembered from its first use, so posicoes
    // must be complete before any line is read.
    PosicaoTamanho Pos(const char* componente)
    {
        const auto it = porNome.find(componente);
        return it != porNome.end() ? it->second : (porNome[componente] = Posicao(posicoes, componente));
    }
};

// Case does not matter: "balanço" finds "BALANÇO". The result refers to a table that lives as long
// as the program, so the window can keep a pointer to it.
const ModoImportacaoDef& ModoDoTipo(const QString& tipo)
{
    const QString t = tipo.toUpper();
    for (const ModoImportacaoDef& m : modos)
        if (t == QString::fromUtf8(m.tipo))
            return m;
    return modoMovimento;
}

PosicaoTamanho CarregaPosicaoTamanho(db::DataSet& layout, const QString& componente)
{
    PosicaoTamanho p;
    if (!layout.Active())
        return p;
    db::LocateOptions o;
    o.CaseInsensitive = true;
    // An inactive layout or a component it does not list gives the default place instead of an
    // error.
    if (!layout.Locate("IPNOMECOMPONENTE", componente, o))
        return p;
    // The layout is read as floating point; rounding keeps a stored 10.9999 at 11, where a plain
    // cast would cut it to 10.
    p.posicao = int(std::lround(layout.FieldByName("IPHORIZONTAL").AsFloat()));
    p.tamanho = int(std::lround(layout.FieldByName("IPCAMPOTAMANHO").AsFloat()));
    p.divisor = layout.FieldByName("IPDIVIDIR").AsFloat();
    return p;
}

// Treats the point as a decimal sign: "1 234.50" becomes "1234,50". A text with both signs,
// "1.234,50", becomes "1,234,50", which NumeroVirgula does not accept.
QString TirarEspaco(const QString& texto)
{
    QString r;
    for (QChar c : texto)
        if (c != ' ')
            r += c == '.' ? QChar(',') : c;
    return r;
}

// Treats the point as a thousands mark: "1.234,50" becomes "1234,50", but "12.50" becomes "1250".
// The order reader picks it when the layout has a supplier code.
QString TirarEspacoPonto(const QString& texto)
{
    QString r;
    for (QChar c : texto)
        if (c != ' ' && c != '.')
            r += c;
    return r;
}

// ---------------------------------------------------------------- the window
TfmProdutoImportarMovimento::TfmProdutoImportarMovimento(const QString& tipo, QWidget* parent)
    : ui::Form("fmProdutoImportarMovimento", parent), cdsArquivo("cdsArquivo"), modo_(&ModoDoTipo(tipo)),
      ui_(std::make_unique<Ui::TfmProdutoImportarMovimento>())
{
    ui_->setupUi(this);
    SetStayOnTop(true);
    setWindowState(windowState() | Qt::WindowMaximized);
    // The fields must all exist before CreateDataSet, and the grid columns before ModoColunas,
    // which finds them by position.
    for (const CampoArquivo& c : camposArquivo)
        cdsArquivo.AddField(c.nome, c.tipo, c.tamanho).DisplayLabel = QString::fromUtf8(c.rotulo);
    cdsArquivo.CreateDataSet();
    for (const ColunaArquivo& c : colunasArquivo) {
        ui::GridColumn& g = ui_->dbgdArquivo->AddColumn(c.campo, c.titulo ? QString::fromUtf8(c.titulo) : QString());
        g.Color = c.cinza ? cinza : QColor(Qt::white);
        g.ReadOnly = c.somenteLeitura;
    }
    BindFields({&cdsArquivo});
    // Partial import belongs to the stock entry and ckInfLoc to the stock balance; the other modes
    // see neither box.
    ui_->ckImpParc->setVisible(Modo() == ModoImportacao::Entrada);
    ui_->ckInfLoc->setVisible(Modo() == ModoImportacao::Balanco);
    SetCaption(QString::fromUtf8(modo_->caption));
    ModoColunas();
    // Rows can be marked only while partial import is on.
    ui::Connect(ui_->ckImpParc, &QCheckBox::toggled, this,
                [this](bool marcado) { ui_->dbgdArquivo->SetMultiSelect(marcado); });
    ui::OnClick(ui_->bbAbrir, this, [this] { bbAbrirClick(); });
    ui::OnClick(ui_->bbConfig, this, [this] { bbConfigClick(); });
    ui::OnClick(ui_->bbImportar, this, [this] { bbImportarClick(); });
    ui::OnClick(ui_->bbImp, this, [this] { bbImpClick(); });
    ui::OnClick(ui_->bbVis, this, [this] { bbVisClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
}

TfmProdutoImportarMovimento::~TfmProdutoImportarMovimento() = default;

ui::DBGrid& TfmProdutoImportarMovimento::Grade() { return *ui_->dbgdArquivo; }
QCheckBox& TfmProdutoImportarMovimento::ckImpParc() { return *ui_->ckImpParc; }
QCheckBox& TfmProdutoImportarMovimento::ckInfLoc() { return *ui_->ckInfLoc; }
QCheckBox& TfmProdutoImportarMovimento::CkImpCliente() { return *ui_->CkImpCliente; }

void TfmProdutoImportarMovimento::ModoColunas()
{
    if (!ModoPedido(Modo()))
        return;
    ui::DBGrid& g = *ui_->dbgdArquivo;
    const bool compra = Modo() == ModoImportacao::Compra;
    for (const ReligaColuna& r : religacoesPedido) {
        ui::GridColumn& c = g.Columns(r.coluna - 1);
        c.FieldName = r.campo;
        c.Title = QString::fromUtf8(compra ? r.tituloCompra : r.tituloVenda);
        // A width of -1 keeps the one the column already has.
        if (r.largura >= 0)
            c.Width = r.largura;
    }
    for (int n : colunasOcultasPedido)
        g.Columns(n - 1).Visible = false;
    // The changes above are applied together, once the last column is set.
    g.ApplyColumns();
}

void TfmProdutoImportarMovimento::VerificaDivisaoCampos(const std::map<QString, double>& divisores)
{
    // Passes no map, so the texts from before the division are not kept for a later check.
    DivideCampos(divisores, nullptr);
}

// Divides the row's fields in place, following the order of divisoes. A quantity 12500 with
// divisor 1000 becomes 12.5; a divisor of 0, or a negative one for a number, leaves the field as
// read. A divided text is written anew even with divisor 1, so "00123" becomes "123" and loses its
// leading zeros.
void TfmProdutoImportarMovimento::DivideCampos(const std::map<QString, double>& divisores,
                                               std::map<QString, QString>* divididos)
{
    for (const DivisaoCampo& d : divisoes) {
        const auto it = divisores.find(QString::fromLatin1(d.campo));
        if (it == divisores.end())
            continue;
        const double divisor = it->second;
        if (d.qualquerSinal ? divisor == 0 : divisor <= 0)
            continue;
        db::Field& f = cdsArquivo.FieldByName(d.campo);
        if (d.texto) {
            const std::optional<double> v = NumeroVirgula(f.AsString());
            // Kept although the division stops here, so that ConfereNumerosLinha finds the text
            // and refuses the line.
            if (db::NonFiniteText(f.AsString()) && divididos)
                (*divididos)[QString::fromLatin1(d.campo)] = f.AsString();
            if (!v || db::NonFiniteText(f.AsString()))
                return;   // the first failure ends the row's divisions
            // Saved before the overwrite: a later message quotes what the file had, not the
            // quotient.
            if (divididos)
                (*divididos)[QString::fromLatin1(d.campo)] = f.AsString();
            f.SetAsString(TextoNumero(*v / divisor));
        } else if (!f.IsNull()) {
            f.SetAsFloat(f.AsFloat() / divisor);
        }
    }
}

void TfmProdutoImportarMovimento::PreencheLinhaMovimento(const QString& linha, Leitura& l)
{
    db::DataSet& c = cdsArquivo;
    const QString barras = TrechoDaLinha(linha, l.Pos("BarCode"));
    // A bar code in the layout takes over: the product code then comes only from the lookup,
    // CodigoItem is not read, and an unknown bar code leaves the code and the description empty.
    const QString codigo = l.Pos("BarCode").tamanho >= 1 ? l.porBarras(barras).toString()
                                                         : TrechoDaLinha(linha, l.Pos("CodigoItem"));
    c.FieldByName("prCodigo").SetAsString(codigo);
    c.FieldByName("prBarCode").SetAsString(barras);
    c.FieldByName("prDescricao").SetAsString(l.Descricao(c.FieldByName("prCodigo").AsString()));
    c.FieldByName("moitData").SetAsString(TrechoDaLinha(linha, l.Pos("DataOperacao")));
    c.FieldByName("moitHora").SetAsString(TrechoDaLinha(linha, l.Pos("HoraOperacao")));
    c.FieldByName("moLote").SetAsString(TrechoDaLinha(linha, l.Pos("Lote")));
    c.FieldByName("moitSequencia").SetAsString(TrechoDaLinha(linha, l.Pos("NumeroItem")));
    for (const auto& n : numerosMovimento) {
        const PosicaoTamanho pt = l.Pos(n[0]);
        // A number the layout gives no size is skipped and does not stop the ones after it.
        if (pt.tamanho <= 0)
            continue;
        const QString texto = TrechoDaLinha(linha, pt);
        // Noted before the conversion, so that even a text that is not accepted here reaches the
        // check with its original spelling.
        l.textos[QString::fromLatin1(n[1])] = texto;
        const std::optional<double> v = NumeroVirgula(TirarEspaco(texto));
        if (!v || db::NonFiniteText(texto))
            return;   // this and the remaining numbers stay empty, without a message (a spelling of no finite
                      // value is refused when the line is checked)
        c.FieldByName(n[1]).SetAsFloat(*v);
    }
}

QString TfmProdutoImportarMovimento::ClienteImportado(const QString& linha, Leitura& l)
{
    TraceScope t("[TfmProdutoImportarMovimento.ClienteImportado]");
    // Read from a fixed position, whatever the layout says. The untrimmed text is the lookup's key
    // and must stay so, because the new customer's code is stored under it below.
    const QString cnpj = linha.mid(200, 18);
    const QString existente = l.clientePorCnpj(cnpj).toString();
    if (!existente.isEmpty())
        return existente;
    // A new customer is added through the shared customer query, which is opened first if needed.
    db::Query& cli = dmParceiros->quCliente;
    if (!cli.Active())
        dmParceiros->CarregaCliente({});
    cli.Append();
    try {
        // the fixed-width padding is not part of the customer's data
        for (const CampoClienteNovo& c : camposClienteNovo)
            cli.FieldByName(c.coluna).SetAsString(linha.mid(c.posicao - 1, c.tamanho).trimmed());
        cli.Post();
    } catch (...) {
        // Takes back the unfinished record so that the shared query is not left inserting; the
        // error still ends the reading.
        if (cli.State() == db::DataSetState::dsInsert)
            cli.Cancel();
        throw;
    }
    const QString codigo = cli.FieldByName("CODIGO_CLIENTE").AsString();
    t("Cliente incluído: " + codigo);
    // the next lines of the same tax number find the customer this one created
    l.clientePorCnpj.Guarda(cnpj, codigo);
    // An open customer lookup is reloaded so that it includes the new record.
    if (dmParceiros->quClienteConsulta.Active()) {
        dmParceiros->quClienteConsulta.Close();
        dmParceiros->AbrequClienteConsulta();
    }
    return codigo;
}

void TfmProdutoImportarMovimento::PreencheLinhaPedido(const QString& linha, int numeroLinha, Leitura& l)
{
    db::DataSet& c = cdsArquivo;
    // a line without tax number would match any customer registered without one
    if (Modo() == ModoImportacao::PedidoVenda && ui_->CkImpCliente->isChecked() && !linha.mid(200, 18).trimmed().isEmpty())
        c.FieldByName("clCodigo").SetAsString(ClienteImportado(linha, l));
    else
        c.FieldByName("clCodigo").SetAsString(TrechoDaLinha(linha, l.Pos("CodigoCliente")));

    const QString barras = TrechoDaLinha(linha, l.Pos("BarCode"));
    const QString fornecedor = TrechoDaLinha(linha, l.Pos("PRCODIGOFORNECEDOR"));
    // Decides two things: whether the product is sought by supplier code, and how points in this
    // line's numbers are read.
    const bool porFornecedor = l.Pos("PRCODIGOFORNECEDOR").tamanho >= 1;
    QString codigo;
    // A bar code in the layout goes before the supplier's code, and that before the item code. The
    // choice follows the layout, not the line: a blank bar code does not fall back to the next
    // one.
    if (l.Pos("BarCode").tamanho >= 1)
        codigo = l.porBarras(barras).toString();
    else if (porFornecedor)
        codigo = l.porFornecedor(fornecedor).toString();
    else
        codigo = TrechoDaLinha(linha, l.Pos("CodigoItem"));
    c.FieldByName("prCodigo").SetAsString(codigo);
    c.FieldByName("prCodigoFornecedor").SetAsString(fornecedor);
    c.FieldByName("prBarCode").SetAsString(barras);
    c.FieldByName("prDescricao").SetAsString(l.Descricao(c.FieldByName("prCodigo").AsString()));
    c.FieldByName("moitObservacao").SetAsString(TrechoDaLinha(linha, l.Pos("Observacao")));
    c.FieldByName("tvCodigo").SetAsString(TrechoDaLinha(linha, l.Pos("CodigoTab")));
    c.FieldByName("foCodigoTransp").SetAsString(TrechoDaLinha(linha, l.Pos("CodigoTransp")));
    c.FieldByName("moitData").SetAsString(TrechoDaLinha(linha, l.Pos("DataEntrega")));

    // With a supplier code in the layout "1.234,50" reads as 1234.5; without one "1234.50" does.
    auto limpa = [porFornecedor](const QString& s) { return porFornecedor ? TirarEspacoPonto(s) : TirarEspaco(s); };
    if (Modo() == ModoImportacao::Compra && l.Pos("ValorUnitario").tamanho > 0) {
        const QString texto = TrechoDaLinha(linha, l.Pos("ValorUnitario"));
        l.textos["moitValor"] = texto;
        if (db::NonFiniteText(texto))
            return;   // refused when the line is checked
        const std::optional<double> v = NumeroVirgula(limpa(texto));
        // An unreadable unit value stops the file, while an unreadable quantity further down just
        // stays empty. The line after this counts on MostraErro not returning, since v holds
        // nothing then.
        if (!v)
            MostraErro("Linha " + QString::number(numeroLinha) + ": valor unitário inválido.");
        c.FieldByName("moitValor").SetAsFloat(*v);
    }
    // The text is noted even when it gives no number, so the check still sees it.
    if (l.Pos("Quantidade").tamanho > 0) {
        const QString texto = TrechoDaLinha(linha, l.Pos("Quantidade"));
        l.textos["moitQuantidade"] = texto;
        if (const std::optional<double> q = NumeroVirgula(limpa(texto)); q && !db::NonFiniteText(texto))
            c.FieldByName("moitQuantidade").SetAsFloat(*q);
    }
}

// Returns the first objection found, or "" for a line that may be posted. It must run after
// DivideCampos: "1250000" with divisor 100 is measured as 12500, the value that will be stored.
QString TfmProdutoImportarMovimento::ConfereNumerosLinha(int numeroLinha, Leitura& l)
{
    const QString linha = " na linha " + QString::number(numeroLinha) + " do arquivo";
    // a spelling of a value that is not finite is refused whatever the reading made of it (0, nothing, a code)
    for (const std::map<QString, QString>* lidos : {&l.textos, &l.divididos})
        for (const auto& [campo, texto] : *lidos)
            if (QString recusa = db::NonFiniteMessage(
                    texto, "de " + cdsArquivo.FieldByName(campo).DisplayLabel.trimmed() + linha);
                !recusa.isEmpty())
                return recusa;
    for (const auto& [campo, limite] : l.limites) {
        db::Field& f = cdsArquivo.FieldByName(campo);
        // An empty number has nothing to check and is no error here.
        if (f.IsNull())
            continue;
        double valor = 0;
        if (f.DataType == db::FieldType::ftString) {
            // a text only counts as a number once its division made it one
            const auto antes = l.divididos.find(campo);
            // An undivided code or lot is plain text and no number limit applies to it.
            if (antes == l.divididos.end())
                continue;
            // Lets the message below quote the text from before the division.
            l.textos[campo] = antes->second;
            const std::optional<double> v = NumeroVirgula(f.AsString());
            if (!v)
                continue;
            valor = *v;
        } else {
            valor = f.AsFloat();
        }
        const auto lido = l.textos.find(campo);
        // The message shows the file's own spelling where it was noted, and otherwise the field's
        // text.
        const QString texto = lido != l.textos.end() ? lido->second : f.AsString();
        const QString problema = db::NumberMessage(valor, texto, limite, "de " + f.DisplayLabel.trimmed() + linha);
        if (!problema.isEmpty())
            return problema;
    }
    return {};
}

void TfmProdutoImportarMovimento::AbrirMovimentoTexto(const QString& arquivo)
{
    TraceScope t("[TfmProdutoImportarMovimento.AbrirMovimentoTexto]");
    ui::BusyCursor ampulheta;
    cdsArquivo.DisableControls();
    ui::ProgressWindow& progresso = ui::progress();
    // Runs on every way out, exceptions included: it drops a row not yet posted, ends the progress
    // window and gives the grid back its updates.
    struct Final {
        db::MemTable& tabela;
        ui::ProgressWindow& progresso;
        ~Final()
        {
            if (tabela.State() == db::DataSetState::dsInsert || tabela.State() == db::DataSetState::dsEdit)
                tabela.Cancel();
            progresso.Finish();
            tabela.EnableControls();
        }
    } fim{cdsArquivo, progresso};

    // The file is read before the table is emptied, so a file that cannot be read leaves the
    // earlier rows in place.
    const QStringList linhas = LerLinhasArquivo(arquivo);
    progresso.Start(int(linhas.size()), "Abrindo registros do arquivo...");
    // Closing and creating the table again is how its rows are emptied, here and after a cancel or
    // a refusal.
    cdsArquivo.Close();
    cdsArquivo.CreateDataSet();

    // the mode's layout rows, one lookup per component it reads
    Leitura leitura;
    {
        db::Query layout(&dmGlobal->Database1, &dmGlobal->IBTransaction1);
        layout.SetSQLText("select * from AUGC11IP where IPIDENTIFICADOR = :IPIDENTIFICADOR");
        layout.ParamByName("IPIDENTIFICADOR").SetAsInteger(modo_->layout);
        layout.Open();
        for (const ComponenteLayout& c : componentes)
            if (LidoNoModo(c, Modo())) {
                const PosicaoTamanho pt = CarregaPosicaoTamanho(layout, c.nome);
                // Stored even when the layout lacks the component; its default place then stands
                // for it.
                leitura.posicoes[QString::fromLatin1(c.nome).toUpper()] = pt;
                // No divisor is kept for these three; their fields have no entry in divisoes
                // either.
                const bool semEfeito = ModoPedido(Modo()) && (QByteArray(c.nome) == "Observacao" ||
                                                              QByteArray(c.nome) == "CodigoTransp" ||
                                                              QByteArray(c.nome) == "CodigoTab");
                if (!semEfeito)
                    leitura.divisores[QString::fromLatin1(c.campo)] = pt.divisor;
            }
        layout.Close();
    }
    // what the row's numbers must fit: the column each goes to; a divided text, its own field
    for (const DestinoNumero& d : destinosNumeros) {
        const char* destino = Modo() == ModoImportacao::PedidoVenda ? d.venda
                              : Modo() == ModoImportacao::Compra    ? d.compra
                                                                    : d.movimento;
        if (destino) {
            // "AVEC85IT.QUANTIDADE" splits into the table and the column whose limit is looked up.
            const QStringList tabelaColuna = QString::fromLatin1(destino).split('.');
            leitura.limites[QString::fromLatin1(d.campo)] =
                db::ColumnLimit(dmGlobal->Database1, tabelaColuna.value(0), tabelaColuna.value(1));
        }
    }
    for (const DivisaoCampo& d : divisoes)
        if (d.texto)
            leitura.limites[QString::fromLatin1(d.campo)] = db::NumberLimit::ForField(cdsArquivo.FieldByName(d.campo));

    // the progress text is set when the window paints it, not for every line of a long file
    QElapsedTimer desdeOTexto;
    for (int n = 0; n < linhas.size(); ++n) {
        if (progresso.AbortRequested()) {
            // part of a file would import as if it were the whole: the grid is left empty
            cdsArquivo.Close();
            cdsArquivo.CreateDataSet();
            // Ended before the notice appears; fim calls Finish once more on the way out, so it
            // has to bear a second call.
            progresso.Finish();
            MostraAviso("Leitura do arquivo cancelada. Nenhum registro foi carregado.");
            return;
        }
        // What was noted for the previous line would otherwise be judged as part of this one.
        leitura.textos.clear();
        leitura.divididos.clear();
        cdsArquivo.Append();
        if (ModoPedido(Modo()))
            PreencheLinhaPedido(linhas[n], n + 1, leitura);
        else
            PreencheLinhaMovimento(linhas[n], leitura);
        // Division comes after the filling and before the check, which needs both the quotients
        // and the texts they replaced.
        DivideCampos(leitura.divisores, &leitura.divididos);
        const QString recusa = ConfereNumerosLinha(n + 1, leitura);
        if (!recusa.isEmpty()) {
            // a file with a value its columns cannot hold is refused whole: no row of it is left to import
            cdsArquivo.Cancel();
            cdsArquivo.Close();
            cdsArquivo.CreateDataSet();
            progresso.Finish();
            // Has to leave the method: the table is no longer inserting, and the Post below would
            // have no row to store.
            MostraErro(recusa);
        }
        cdsArquivo.Post();
        // The timer is not valid before the first line, so that line sets the text at once; later
        // ones do so at most every 100 ms and otherwise only advance the bar.
        if (!desdeOTexto.isValid() || desdeOTexto.elapsed() >= 100) {
            progresso.Step("Carregando " + QString::number(n) + "º produto...");
            desdeOTexto.start();
        } else {
            progresso.Step();
        }
    }
    // The appends leave the cursor on the last row; the grid is to open at the first.
    cdsArquivo.First();
    t(QString::number(linhas.size()) + " linhas");
}

// ---------------------------------------------------------------- buttons
void TfmProdutoImportarMovimento::bbAbrirClick()
{
    const QString arquivo = ui::interaction().OpenFileName("Abrir", {}, "Arquivo Texto (*.txt);;Arquivo Temporário (*.tmp)");
    // An empty name means that the choice was cancelled, and the rows already loaded stay.
    if (!arquivo.isEmpty())
        AbrirMovimentoTexto(arquivo);
}

void TfmProdutoImportarMovimento::bbConfigClick()
{
    // These numbers repeat the layouts in modos; if they differed, the button would configure a
    // layout that the reading does not use.
    SelecionaConfiguracao(Modo() == ModoImportacao::Compra ? 19 : Modo() == ModoImportacao::PedidoVenda ? 11 : 4);
}

void TfmProdutoImportarMovimento::bbImportarClick()
{
    // Whatever is not an order goes to the movement writer.
    switch (Modo()) {
    case ModoImportacao::PedidoVenda: ImportarRegistroPedidoVenda(); break;
    case ModoImportacao::Compra: ImportarRegistroOrdemCompra(); break;
    default: ImportarRegistroMovimento(); break;
    }
}

// The labels look swapped, but this is what the users know: "Imprimir" previews, "Visualizar" prints.
void TfmProdutoImportarMovimento::bbImpClick() { GridtoRelatorio(*ui_->dbgdArquivo, true); }
void TfmProdutoImportarMovimento::bbVisClick() { GridtoRelatorio(*ui_->dbgdArquivo, false); }

// ---------------------------------------------------------------- opening
bool SelecionaArquivoMovimento(const QString& tipo)
{
    TraceScope t("[SelecionaArquivoMovimento]");
    t(tipo);
    const ModoImportacaoDef& m = ModoDoTipo(tipo);
    // These two modes need an open document in quMov and stop with a notice when there is none.
    if (m.modo == ModoImportacao::Balanco || m.modo == ModoImportacao::Entrada) {
        db::Query& mov = dmFiscal()->quMov;
        if (!mov.Active() || mov.IsEmpty()) {
            MostraAviso("Documento inválido");
            return false;
        }
        // A document still being inserted is posted and confirmed first, so that it is stored
        // before the window opens.
        if (mov.State() == db::DataSetState::dsInsert) {
            mov.Post();
            dmGlobal->ConfirmaRetendo();
        }
    }
    // This mode has its own routine and opens no window; false here means only that no window was
    // confirmed, not that the import failed.
    if (m.modo == ModoImportacao::LivroFiscal) {
        ImportarLivroFiscal();
        return false;
    }
    auto* janela = new TfmProdutoImportarMovimento(tipo);
    fmProdutoImportarMovimento = janela;
    // Owns the window until the function ends, so the result and the table can still be used after
    // ShowModal.
    std::unique_ptr<TfmProdutoImportarMovimento> dono(janela);
    const int resultado = janela->ShowModal();
    if (resultado == ui::mrOk)
        janela->cdsArquivo.Close();
    // Cleared while the window still exists; dono destroys it on return and the global must not
    // point to it then.
    fmProdutoImportarMovimento = nullptr;
    return resultado == ui::mrOk;
}
