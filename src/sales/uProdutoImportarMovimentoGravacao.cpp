// The writers behind "Importar &Registros": the grid rows as items of the stock document, the sales order or
// the purchase order the caller has open; and the fixed-format fiscal-book import.
#include "sales/uProdutoImportarMovimento.h"
#include "sales/uProdutoImportarMovimentoInterno.h"
#include "sales/dmVendas.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include "platform/db/NumberCheck.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Interaction.h"
#include "products/dmCompras.h"
#include "search/uPesquisaGeral.h"
#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSet>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace importacao {

// Turns the rows read from a text file into stored records, in four runs: stock document, sales
// order, purchase order and fiscal book. The first three walk the grid's dataset, refuse to start
// when it is empty and ask the clerk first. The stock run inserts item rows directly, driven by a
// column table; both order runs share one item loop that goes through the order's own item
// dataset. The fiscal-book run reads its file itself, using a table of slots. Scope guards put
// back handlers, controls and progress window on every way out.
const char* const perguntaImportar =
    "Tem certeza de que deseja importar itens? Atenção: só serão importados produtos cadastrados no estoque";

// Runs at the end of a scope, also after an error.
class AoSair {
public:
    explicit AoSair(std::function<void()> fn) : fn_(std::move(fn)) {}
    // A destructor that lets an exception out ends the program, so a failing clean-up action is
    // reported here and goes no further. An error already on its way to the caller therefore keeps
    // travelling unchanged.
    ~AoSair()
    {
        try {
            fn_();
        } catch (const std::exception& e) {
            TratarExcecaoBanco("[TfmProdutoImportarMovimento]", e);
        }
    }
    // A copy would hold the same action and run it a second time at its own end of scope.
    AoSair(const AoSair&) = delete;
    AoSair& operator=(const AoSair&) = delete;

private:
    std::function<void()> fn_;
};

// The document's exit time ("hh:mm") as the items' movement time; the conversion error when it is none.
QTime HoraDocumento(db::DataSet& mov)
{
    db::Field& f = mov.FieldByName("HORA_SAIDA");
    // A column with a real date or time type gives its time directly; the text formats below serve
    // the other types and a null field.
    if (!f.IsNull() && (f.DataType == db::FieldType::ftDateTime || f.DataType == db::FieldType::ftTime))
        return f.AsDateTime().time();
    const QString texto = f.AsString().trimmed();
    // The whole text has to fit a format: "14:30:15" fails the two short ones and is taken by the
    // last. Text that fits none, an empty one included, ends in the throw below.
    for (const char* formato : {"h:mm", "hh:mm", "hh:mm:ss"}) {
        const QTime h = QTime::fromString(texto, QString::fromLatin1(formato));
        if (h.isValid())
            return h;
    }
    throw db::EDatabaseError(QString("'%1' is not a valid time").arg(f.AsString()));
}

// The values of one item row, filled anew for each grid row by the stock writer and read by the
// functions of colunasItem. It holds only plain values, so those functions need neither the grid
// nor the document dataset.
struct ValoresItem {
    QString documento, serie, operacao, filial, cliente, produto, embalagem, lote, local, chave, unidade, baixa;
    QDateTime data, hora, agora;
    int sequencia = 0;
    double valorUnitario = 0, taras = 0, quantidade = 0, total = 0, balanco = 0, custo = 0, venda = 0;
};
// The columns of a stock-document item row, in the insert's order.
struct ColunaItemImportado {
    const char* coluna;
    // A plain function pointer: the table's lambdas capture nothing and get everything from the
    // ValoresItem passed in. A new column that needs other data needs a new member there first.
    QVariant (*valor)(const ValoresItem&);
};
// Shared by the discount, charge, tax and commission columns, which are stored as 0 and not as
// null.
QVariant Zero(const ValoresItem&) { return 0.0; }
// The writer takes the column names and the values from this one table in the same order, and the
// two lists are matched by position. Adding a column means adding one entry here. LECODIGO is the
// one entry that can turn an empty text into null, for a run without a chosen location.
const ColunaItemImportado colunasItem[] = {
    {"DOCUMENTO", [](const ValoresItem& v) { return QVariant(v.documento); }},
    {"SERIE", [](const ValoresItem& v) { return QVariant(v.serie); }},
    {"COD_OP", [](const ValoresItem& v) { return QVariant(v.operacao); }},
    {"MELOCAL", [](const ValoresItem& v) { return QVariant(v.filial); }},
    {"COD_CLI", [](const ValoresItem& v) { return QVariant(v.cliente); }},
    {"SEQUENCIA", [](const ValoresItem& v) { return QVariant(v.sequencia); }},
    {"CODIGOPRODUTO", [](const ValoresItem& v) { return QVariant(v.produto); }},
    {"AUX2", [](const ValoresItem& v) { return QVariant(v.embalagem); }},
    {"OBSERVACAO_PRODUTO", [](const ValoresItem& v) { return QVariant(v.lote); }},
    {"VALOR_UNITARIOPRODUTO", [](const ValoresItem& v) { return QVariant(v.valorUnitario); }},
    {"QTDE_POSTERIOR_BALANCO", [](const ValoresItem& v) { return QVariant(v.taras); }},
    {"QUNATIDADEPRODUTO", [](const ValoresItem& v) { return QVariant(v.quantidade); }},
    {"VALOR_TOTAL_UNIT", [](const ValoresItem& v) { return QVariant(v.total); }},
    {"LECODIGO", [](const ValoresItem& v) { return v.local.isEmpty() ? QVariant() : QVariant(v.local); }},
    {"MEITCHAVEIMPORTA", [](const ValoresItem& v) { return QVariant(v.chave); }},
    {"QTDE_BALANCO", [](const ValoresItem& v) { return QVariant(v.balanco); }},
    {"DATA", [](const ValoresItem& v) { return QVariant(v.data); }},
    {"UNIDADE_MEDIDA", [](const ValoresItem& v) { return QVariant(v.unidade); }},
    {"DESCONTOPRODUTO", Zero},
    {"ENCARGO", Zero},
    {"ICMS_ITEM", Zero},
    {"TOTAL_IPI_ITEM", Zero},
    {"IPI_ITEM", Zero},
    {"ISSQN_ITEM", Zero},
    {"COMISSAO", Zero},
    {"HORAMOVIMENTO", [](const ValoresItem& v) { return QVariant(v.hora); }},
    {"BAIXA", [](const ValoresItem& v) { return QVariant(v.baixa); }},
    {"PCO_CUSTO", [](const ValoresItem& v) { return QVariant(v.custo); }},
    {"PCO_VENDA", [](const ValoresItem& v) { return QVariant(v.venda); }},
    {"UGMODIFICADO", [](const ValoresItem& v) { return QVariant(v.agora); }},
};

// ---- the fiscal-book line: fixed slots of 10 characters (the last of 50)
enum class LeituraLivro { Texto, TextoSeNaoVazio, Filial, Inteiro, Centesimos, ComoEscrito, Data };
// One slot of the line and how its text becomes a column value. Both positions are inclusive, so
// 11 to 20 is ten characters.
struct SlotLivro {
    int inicio, fim;   // 1-based positions
    const char* coluna;
    LeituraLivro leitura;
    // It is an upper limit only: a narrower table column cuts the text further, as corta does in
    // ValoresLinhaLivro. The numeric and date readings ignore it.
    int tamanho;       // texts: characters kept (0: the column's width)
};
// The slots follow each other without gaps from 1 to 320, so moving one bound shifts the meaning
// of its neighbours. The column names must exist in ALFM2001, since they are used for the width
// lookup, the number limits and the insert alike.
const SlotLivro slotsLivro[] = {
    {1, 10, "NUMERO_DOCUMENTO", LeituraLivro::Texto, 6},
    {11, 20, "A_NF", LeituraLivro::Texto, 6},
    {21, 30, "ALIQ_ICMS", LeituraLivro::Centesimos, 0},
    {31, 40, "ALIQ_IPI", LeituraLivro::Centesimos, 0},
    {41, 50, "OPERACAO", LeituraLivro::Texto, 5},
    {51, 60, "CODIGO_CONTABIL", LeituraLivro::Inteiro, 0},
    {61, 70, "CODIGO_FISCAL", LeituraLivro::TextoSeNaoVazio, 5},
    {71, 80, "CODIGO_MSG", LeituraLivro::Texto, 3},
    {81, 90, "DATA_MOV_ENT", LeituraLivro::Data, 0},
    {91, 100, "DATA_DOC_FIS", LeituraLivro::Data, 0},
    {101, 110, "EMITENTE", LeituraLivro::Texto, 5},
    {111, 120, "ESPECIE", LeituraLivro::Texto, 3},
    {121, 130, "ESTADO", LeituraLivro::Texto, 2},
    {131, 140, "FILIAL", LeituraLivro::Filial, 2},
    {141, 150, "TIPO_MOVIMENTO_ESC", LeituraLivro::Texto, 1},
    {151, 160, "SERIE", LeituraLivro::Texto, 2},
    {161, 170, "ISENTO_IPI", LeituraLivro::ComoEscrito, 0},
    {171, 180, "OUTRAS_IPI", LeituraLivro::ComoEscrito, 0},
    {181, 190, "RBASE_SUBSTITUICAO", LeituraLivro::ComoEscrito, 0},
    {191, 200, "RICMS_SUBSTITUICAO", LeituraLivro::ComoEscrito, 0},
    {201, 210, "VALOR_CONTABIL", LeituraLivro::Centesimos, 0},
    {211, 220, "VALOR_IPI", LeituraLivro::Centesimos, 0},
    {221, 230, "VL_ICMS", LeituraLivro::Centesimos, 0},
    {231, 240, "VL_ISENTO", LeituraLivro::Centesimos, 0},
    {241, 250, "VL_OUTRAS", LeituraLivro::Centesimos, 0},
    {251, 260, "BASE_CALCULO", LeituraLivro::Centesimos, 0},
    {261, 270, "BASE_CALCULO_IPI", LeituraLivro::Centesimos, 0},
    {271, 320, "FMHISTORICO", LeituraLivro::Texto, 0},
};

double NumeroOuErro(const QString& texto)
{
    // Turns "no number" into an exception, so that the caller's per-line handler drops the line
    // and no made-up value is stored.
    const std::optional<double> v = NumeroVirgula(texto);
    if (!v)
        throw db::EDatabaseError(QString("'%1' is not a valid floating point value").arg(texto));
    return *v;
}

// "ddmmyy" becomes "dd/mm/yy" ("ddmmyyyy" "dd/mm/yyyy"), read as a date; blank: no date.
QVariant DataLivro(const QString& slot)
{
    QString t = slot.trimmed();
    if (t.isEmpty())
        return {};
    // The later slash goes in first, so that position 2 is still right for the other one: "150324"
    // becomes "1503/24" and then "15/03/24". The length tests keep both insertions inside a short
    // text, which then fails as a date. The digits are expected without separators.
    if (t.size() > 4)
        t.insert(4, '/');
    if (t.size() > 2)
        t.insert(2, '/');
    const QDate d = TextoParaData(t);
    if (!d.isValid())
        throw db::EDatabaseError(QString("'%1' is not a valid date").arg(t));
    return QDateTime(d, QTime(0, 0));
}

// The width of a text column of the table (0 when it is not one).
int LarguraColuna(const QString& tabela, const QString& coluna)
{
    // Firebird's own catalogue gives the width in characters. It keeps unquoted names in upper
    // case, hence toUpper on both parameters. For a column that is not text the length is null,
    // which toInt turns into 0, and callers read 0 as "no limit".
    return Consulta("[ImportarLivroFiscal]",
                    "select f.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS r join RDB$FIELDS f on f.RDB$FIELD_NAME "
                    "= r.RDB$FIELD_SOURCE where r.RDB$RELATION_NAME = :P1 and r.RDB$FIELD_NAME = :P2",
                    {tabela.toUpper(), coluna.toUpper()})
        .toInt();
}

// The columns of one line (`numeroLinha` from 1), in slot order (a column absent from the map is left as the row
// has it); a number its column cannot hold fails the line.
std::vector<std::pair<QString, QVariant>> ValoresLinhaLivro(const QString& linha, int numeroLinha,
                                                            const std::optional<QString>& filial,
                                                            const std::map<QString, int>& larguras)
{
    // Walks slotsLivro once and converts each slot by its reading. It writes nothing itself, so an
    // exception from any slot leaves no half-filled row behind.
    std::vector<std::pair<QString, QVariant>> r;
    for (const SlotLivro& s : slotsLivro) {
        const QString coluna = QString::fromLatin1(s.coluna);
        // Checks a converted value against the limit of its own column; the original text goes
        // along with the column name and line number for the message. The value that comes back is
        // the one to store.
        auto confere = [&](double v, const QString& texto) {
            return db::CheckNumber(v, texto, db::ColumnLimit(dmGlobal->Database1, "ALFM2001", coluna),
                                   QString("de %1 na linha %2 do arquivo").arg(coluna).arg(numeroLinha));
        };
        // Positions count from 1 and mid counts from 0: slot 11 to 20 is mid(10, 10). A line that
        // ends early gives a shorter or empty text here, not an error.
        const QString slot = linha.mid(s.inicio - 1, s.fim - s.inicio + 1);
        const QString texto = slot.trimmed();
        // The raw text of a numeric slot is checked before conversion; text and date slots skip
        // this step.
        if (s.leitura == LeituraLivro::Inteiro || s.leitura == LeituraLivro::Centesimos ||
            s.leitura == LeituraLivro::ComoEscrito)
            db::CheckNumberText(texto, QString("de %1 na linha %2 do arquivo").arg(coluna).arg(numeroLinha));
        // Keeps the smaller of the slot's size and the column's width. With size 6 and width 4,
        // four characters stay; with size 0 and width 50, fifty stay; when both are 0 or unknown
        // the text is kept whole.
        auto corta = [&](const QString& t) {
            int n = s.tamanho;
            const auto it = larguras.find(coluna);
            if (it != larguras.end() && it->second > 0 && (n == 0 || it->second < n))
                n = it->second;
            return n > 0 ? t.left(n) : t;
        };
        switch (s.leitura) {
        case LeituraLivro::Texto: r.emplace_back(coluna, corta(texto)); break;
        // A blank slot adds no entry at all, so the row keeps whatever value the dataset gave it.
        // The plain text reading would overwrite that with an empty text.
        case LeituraLivro::TextoSeNaoVazio:
            if (!texto.isEmpty())
                r.emplace_back(coluna, corta(texto));
            break;
        // When filial holds a value, its first two characters replace the slot in each line; with
        // no value at all, the slot's own text is stored.
        case LeituraLivro::Filial: r.emplace_back(coluna, corta(filial ? filial->left(2) : texto)); break;
        case LeituraLivro::Inteiro: {
            // Blank means null here, not 0, and is settled before toInt, which would reject an
            // empty text and fail the line.
            if (texto.isEmpty()) {
                r.emplace_back(coluna, QVariant());
                break;
            }
            bool ok = false;
            const int v = texto.toInt(&ok);
            if (!ok)
                throw db::EDatabaseError(QString("'%1' is not a valid integer value").arg(texto));
            r.emplace_back(coluna, int(confere(v, texto)));
            break;
        }
        // The file carries hundredths without a decimal mark: "0000012345" is 12345, stored as
        // 123.45. The division comes before the limit check, so the limit is compared with the
        // value that is really stored.
        case LeituraLivro::Centesimos: r.emplace_back(coluna, confere(NumeroOuErro(texto) / 100, texto)); break;
        case LeituraLivro::ComoEscrito:
            // The number is taken at face value, without the division by 100, and a blank slot
            // becomes null.
            r.emplace_back(coluna, texto.isEmpty() ? QVariant() : QVariant(confere(NumeroOuErro(texto), texto)));
            break;
        case LeituraLivro::Data: r.emplace_back(coluna, DataLivro(slot)); break;
        }
    }
    return r;
}

} // namespace importacao

using namespace importacao;

// No file read, or one refused: nothing to import, and no "Operação efetuada com sucesso!" for it.
bool TfmProdutoImportarMovimento::SemRegistros()
{
    // A dataset that was not opened and one without rows count the same. The notice is shown here,
    // so a writer that gets true just returns.
    if (cdsArquivo.Active() && !cdsArquivo.IsEmpty())
        return false;
    MostraAviso("Nenhum registro para importar.");
    return true;
}

QString ArquivoNaoImportados()
{
    // The name depends only on the day: on 5 March 2024 it is "Imp050324.txt", and all runs of
    // that day share it.
    return ArquivoPrograma("Imp" + QDate::currentDate().toString("ddMMyy") + ".txt");
}

// ---------------------------------------------------------------- stock document
void TfmProdutoImportarMovimento::ImportarRegistroMovimento()
{
    // The work comes in a fixed order: the questions, a check of all numbers, then one unit
    // holding the items, their stock and the document's weights, and the result message last. The
    // window closes only after a finished run; on cancel or error it stays open with its rows.
    TraceScope t("[TfmProdutoImportarMovimento.ImportarRegistroMovimento]");
    if (SemRegistros())
        return;
    if (MostraPergunta(QString::fromUtf8(perguntaImportar), {"Sim", "Não"}) != "Sim")
        return;
    TdmGlobal& dm = *dmGlobal;
    TdmFiscal& fiscal = *dmFiscal();
    db::Query& mov = fiscal.quMov;
    const QString situacao = mov.FieldByName("OPERACAOP").AsString();
    bool recontagem = false;
    // Asked only in the balance mode and when the document's OPERACAOP is not "CO". The answer
    // decides in numerosDaLinha whether the file's quantity goes to the quantity or to the balance
    // column.
    if (Modo() == ModoImportacao::Balanco && situacao != "CO")
        recontagem = MostraPergunta("Deseja carregar registros na quantidade de balanço ou de recontagem?",
                                    {"Quantidade", "Recontagem"}) == "Recontagem";
    QString local;
    if (ckInfLoc().isChecked()) {
        QString r2, r3;
        // Leaving the search without a choice does not stop the import: the location stays empty
        // and LECODIGO is written as null.
        if (!SelecionaPesquisaGeral(tpLocal, local, r2, r3, "CODIGO"))
            local.clear();
    }

    // These five values identify the document in the sequence query, the weight query and the
    // final reload. They are copied out before the run starts, so the guard below can still use
    // them whatever state mov is in.
    const QString documento = mov.FieldByName("DOCUMENTO").AsString();
    const QString serie = mov.FieldByName("SERIE_DOC").AsString();
    const QString operacao = mov.FieldByName("OPERACAO_DOC").AsString();
    const QString filial = mov.FieldByName("LOCAL_DOC").AsString();
    const QString cliente = mov.FieldByName("COD_CLI").AsString();
    const QDateTime data = mov.FieldByName("DATA").AsDateTime();

    ui::BusyCursor ampulheta;
    cdsArquivo.DisableControls();
    fiscal.quMovItem.Close();
    // The run posts mov itself to store the weights, and that post must not set off the handlers
    // meant for editing. They are kept here so that the guard can put them back.
    const db::DataSet::Event antesGravar = mov.BeforePost, depoisGravar = mov.AfterPost;
    mov.BeforePost = nullptr;
    mov.AfterPost = nullptr;
    ui::ProgressWindow& progresso = ui::progress();
    // Runs on success, cancel and error alike. The handlers come back before the items are loaded
    // again, so the document behaves normally from then on. It is declared after the busy cursor
    // and so ends before it, which keeps the cursor busy during the reload.
    AoSair sempre([&] {
        mov.BeforePost = antesGravar;
        mov.AfterPost = depoisGravar;
        cdsArquivo.EnableControls();
        progresso.Finish();
        fiscal.CarregaDocumentoItem(documento, cliente, serie, operacao, filial, true);
        bAtualizarEstoque = false;
    });
    progresso.Start(cdsArquivo.RecordCount(), "Importando...");

    // Only the entry mode has a partial import. It turns on two filters in the loop: rows imported
    // before are skipped, and a selection in the grid is respected.
    const bool parcial = Modo() == ModoImportacao::Entrada && ckImpParc().isChecked();
    const bool algumSelecionado = Grade().SelectedCount() > 0;
    const QString baixa = situacao == "CA" || situacao == "CO" ? "C" : "";
    const QString tipoOperacao =
        Consulta(t.Tag(), "select TIPO_OP from AFVC0901 where COD_OP = :P1", {operacao}).toString().trimmed();
    // Stock is added for three operation types, and not when the series is "AC". Both values
    // belong to the document, so the decision is made once for the whole run.
    const bool somaEstoque = serie != "AC" && (tipoOperacao == "5" || tipoOperacao == "A" || tipoOperacao == "D");
    const bool embalagemPorUnidade = dm.ParamEmpresa("UGNSPORUNIDADE") == "C";
    const int larguraChave = LarguraColuna("ACEM14IT", "MEITCHAVEIMPORTA");
    auto campo = [this](const char* nome) { return cdsArquivo.FieldByName(nome).AsString(); };
    auto numero = [this](const char* nome) { return cdsArquivo.FieldByName(nome).AsFloat(); };
    // The key joins date, time, product and sequence as the file has them, for instance
    // "15/03/2024", "10:30", "123" and "1" give "15/03/202410:301231". The comparison and the
    // insert both use this cut form; comparing the full text would miss stored keys that were cut.
    auto chaveDaLinha = [&] {
        const QString chave = campo("moitData") + campo("moitHora") + campo("prCodigo") + campo("moitSequencia");
        // a key longer than its column would make every insert of the row fail
        return larguraChave > 0 ? chave.left(larguraChave) : chave;
    };
    // the numbers a row writes: the file's, and those made of them (a total of two large ones may be none)
    struct Numeros {
        double valorUnitario, taras, quantidade, balanco, total;
    };
    // Used by the check and by the insert loop, so the numbers that were checked are the ones
    // written. With price 2, quantity 10 and no weight, the total is 20; with a weight of 12.5 the
    // total is 25, while the quantity stays 10.
    auto numerosDaLinha = [&] {
        Numeros n{};
        n.valorUnitario = numero("moitValor");
        n.taras = numero("moitTaraPrim") + numero("moitTaraSec");
        const double quantidade = numero("moitQuantidade");
        n.quantidade = recontagem ? 0 : quantidade;
        n.balanco = recontagem ? quantidade : 0;
        // Tests the file's quantity and not the one just set, which a recount has put to 0 on
        // purpose. A row with quantity 0 and weight 8 is stored with quantity 8.
        if (quantidade == 0)
            n.quantidade = numero("moitPeso");
        n.total = numero("moitPeso") > 0 ? n.valorUnitario * numero("moitPeso") : n.valorUnitario * n.quantidade;
        return n;
    };

    // Before anything is written: a row whose numbers its columns cannot hold refuses the whole run.
    {
        // Each column is tied to its member of Numeros through a member pointer, so one loop can
        // check them all. A new numeric column taken from the file needs a row here as well as one
        // in colunasItem.
        const struct {
            const char* coluna;
            const char* rotulo;
            double Numeros::*valor;
        } colunasNumero[] = {
            {"VALOR_UNITARIOPRODUTO", "Valor Unitário", &Numeros::valorUnitario},
            {"QTDE_POSTERIOR_BALANCO", "Tara", &Numeros::taras},
            {"QUNATIDADEPRODUTO", "Quantidade", &Numeros::quantidade},
            {"QTDE_BALANCO", "Quantidade de Balanço", &Numeros::balanco},
            {"VALOR_TOTAL_UNIT", "Valor Total", &Numeros::total},
        };
        int linha = 0;
        // Goes through every grid row, including those the later loop will skip as already
        // imported, not selected or not registered. The counter starts at 1 for the message.
        for (cdsArquivo.First(); !cdsArquivo.Eof(); cdsArquivo.Next()) {
            ++linha;
            const Numeros n = numerosDaLinha();
            for (const auto& c : colunasNumero) {
                const double v = n.*(c.valor);
                const QString problema =
                    db::NumberMessage(v, TextoNumero(v), db::ColumnLimit(dm.Database1, "ACEM14IT", c.coluna),
                                      QString("de %1 na linha %2 do arquivo").arg(QString::fromUtf8(c.rotulo)).arg(linha));
                if (!problema.isEmpty())
                    MostraErro(problema);
            }
        }
    }

    // the keys imported before, read once: the run's own rows join them as they are written
    QSet<QString> importadas;
    // The query has no document filter, so a key found in any stock document counts as imported.
    // Key and lot are joined with a line break, so that "AB" with "C" cannot equal "A" with "BC".
    // The key is compared in upper case, the lot exactly as written.
    if (parcial) {
        db::Query q(&dm.Database1, &dm.IBTransaction1);
        q.SetSQLText("select upper(MEITCHAVEIMPORTA), coalesce(OBSERVACAO_PRODUTO, '') from ACEM14IT where "
                     "MEITCHAVEIMPORTA is not null");
        q.Open();
        for (; !q.Eof(); q.Next())
            importadas.insert(q.Fields(0).AsString() + '\n' + q.Fields(1).AsString());
        q.Close();
    }
    ConsultaLinhaGuardada dadosProduto(t.Tag(), "select UNIDADE_MEDIDA, PCO_CUSTO, PCO_VENDA from ACEC1101 where "
                                                "CODIGO = :P1");
    // Kept apart from the product data query because PRULTIMAEMBALAGEM changes during the run: two
    // rows of the same product must each see the number the previous one left.
    db::Query embalagemAtual(&dm.Database1, &dm.IBTransaction1);
    embalagemAtual.SetSQLText("select PRULTIMAEMBALAGEM from ACEC1101 where CODIGO = :P1");
    db::Query gravaEmbalagem(&dm.Database1, &dm.IBTransaction1);
    db::Query insercao(&dm.Database1, &dm.IBTransaction1);
    // the highest sequence read once: the run numbers on from it, and reads it again after a refused row
    auto seguinteNoDocumento = [&] {
        return Consulta(t.Tag(), "select coalesce(max(SEQUENCIA), 0) + 1 from ACEM14IT where DOCUMENTO = :P1 "
                                 "and SERIE = :P2 and COD_CLI = :P3 and COD_OP = :P4 and MELOCAL = :P5",
                        {documento, serie, cliente, operacao, filial}).toInt();
    };
    // 0 stands for "not read yet": the query gives at least 1, also for a document without items.
    int sequencia = 0;
    // Read at the first row that will be written, so a file without any usable product does not
    // need a valid exit time.
    std::optional<QTime> hora;
    QStringList naoImportados;
    int importados = 0, registro = 0;
    QStringList colunas;
    for (const ColunaItemImportado& c : colunasItem)
        colunas << c.coluna;

    // the file's items, their stock and the document's weights are one unit: a stop leaves the document as it was
    bool parado = false;
    try {
        dm.UmaUnidade("SP_IMPORTA_DOCUMENTO", [&] {
            QElapsedTimer desdeOTexto;
            for (cdsArquivo.First(); !cdsArquivo.Eof(); cdsArquivo.Next()) {
                // The flag tells the clerk's cancel from an abort raised elsewhere in the unit.
                // Throwing, and not just leaving the loop, is what makes UmaUnidade take back the
                // rows written so far.
                if (progresso.AbortRequested()) {
                    parado = true;
                    throw db::EAbort();
                }
                ++registro;
                // The text changes at most every 100 ms, since redrawing it for each row would
                // slow a long file; the bar still moves with each row. The timer is invalid at
                // first, so the first row shows its text at once.
                if (!desdeOTexto.isValid() || desdeOTexto.elapsed() >= 100) {
                    progresso.Step("Lendo " + QString::number(registro) + "º Registro");
                    desdeOTexto.start();
                } else {
                    progresso.Step();
                }
                const QString produto = campo("prCodigo");
                const QString lote = campo("moLote");
                const QString chave = chaveDaLinha();

                bool tomada = true;
                if (parcial) {
                    // Outside the partial import every row is taken. In it, a row must be new and,
                    // if anything is selected in the grid, must be among the selected ones; with
                    // no selection all new rows qualify.
                    const bool jaImportada = importadas.contains(chave.toUpper() + '\n' + lote);
                    tomada = !jaImportada && (!algumSelecionado || Grade().IsSelected(cdsArquivo.GetBookmark()));
                }
                // An empty map stands for three cases at once: a row not taken, a blank code and a
                // product the query does not find. All three go to the list of rows not imported.
                const QVariantMap p = tomada && !produto.trimmed().isEmpty() ? dadosProduto(produto) : QVariantMap();
                if (p.isEmpty()) {
                    naoImportados << RetornaCampoTamanho(produto, 11) + " - " + campo("prDescricao");
                    continue;
                }
                if (!hora)
                    hora = HoraDocumento(mov);   // raises before anything of the first row is written
                if (sequencia == 0)
                    sequencia = seguinteNoDocumento();

                const Numeros n = numerosDaLinha();
                ValoresItem v;
                v.documento = documento;
                v.serie = serie;
                v.operacao = operacao;
                v.filial = filial;
                v.cliente = cliente;
                v.produto = produto.trimmed();   // a fixed-width file pads the code
                v.lote = lote;
                v.local = local;
                v.chave = chave;
                v.data = data;
                // 30/12/1899 is day zero of the Delphi date format, so the value stands for a time
                // without a date.
                v.hora = QDateTime(QDate(1899, 12, 30), *hora);
                v.agora = QDateTime::currentDateTime();
                v.unidade = p.value("UNIDADE_MEDIDA").toString().left(2);
                v.baixa = baixa;
                v.valorUnitario = n.valorUnitario;
                v.taras = n.taras;
                v.quantidade = n.quantidade;
                v.balanco = n.balanco;
                double embalagem = numero("moitEmbalagem");
                // The package number comes from the product and not from the file: a stored 41
                // gives 42 for this item, and 42 is written back for the next one. Both writes are
                // inside the unit.
                if (embalagemPorUnidade) {
                    embalagemAtual.ParamByName("P1").SetAsString(produto);
                    embalagemAtual.Open();
                    embalagem = embalagemAtual.Eof() ? 1 : embalagemAtual.Fields(0).AsFloat() + 1;
                    embalagemAtual.Close();
                    dm.ExecutaNaQuery(t.Tag(), "update ACEC1101 set PRULTIMAEMBALAGEM = :E where CODIGO = :C",
                                      gravaEmbalagem, {embalagem, produto.trimmed()}, true);
                }
                // Fifteen digits keep a large number in plain form: 1234567 stays "1234567", where
                // the default of six would give "1.23457e+06". A whole number gets no decimals, so
                // 42.0 becomes "42".
                v.embalagem = QString::number(embalagem, 'g', 15);
                v.total = n.total;
                v.custo = p.value("PCO_CUSTO").toDouble();
                v.venda = p.value("PCO_VENDA").toDouble();
                v.sequencia = sequencia;
                QVariantList valores;
                for (const ColunaItemImportado& c : colunasItem)
                    valores << c.valor(v);
                // A false result does not stop the run. The sequence moves on and the stock
                // changes only for a row that was stored, so a refused row leaves no gap in the
                // numbering and no stock without an item.
                if (dm.InsertTable("ACEM14IT", colunas, valores, &insercao)) {
                    ++importados;
                    ++sequencia;
                    // Makes a repeated line within the same file count as already imported.
                    if (parcial)
                        importadas.insert(chave.toUpper() + '\n' + lote);
                    if (somaEstoque)
                        fiscal.SomaEstoque(v.produto, v.quantidade);
                } else {
                    sequencia = seguinteNoDocumento();   // another station may have written the document meanwhile
                }
            }

            // the document's weights from all its items
            const QVariantMap pesos =
                Linha(t.Tag(),
                      "select coalesce(sum(QUNATIDADEPRODUTO), 0) as LIQUIDO, coalesce(sum(coalesce("
                      "QUNATIDADEPRODUTO, 0) + coalesce(QTDE_POSTERIOR_BALANCO, 0)), 0) as BRUTO from ACEM14IT where "
                      "DOCUMENTO = :P1 and SERIE = :P2 and COD_CLI = :P3 and COD_OP = :P4 and MELOCAL = :P5",
                      {documento, serie, cliente, operacao, filial});
            // The sums cover the items the document had before as well as the new ones. Net is the
            // quantity and gross adds the tares: quantities 10 and 20 with tares 0.5 and 1 give 30
            // and 31.5. This has to follow the loop and stay inside the unit.
            mov.Edit();
            mov.FieldByName("PESO_LIQ").SetAsFloat(pesos.value("LIQUIDO").toDouble());
            mov.FieldByName("PESO_BRUTO").SetAsFloat(pesos.value("BRUTO").toDouble());
            mov.Post();
        });
    } catch (const std::exception& e) {
        // Only an abort that follows the clerk's cancel ends quietly here; any other failure goes
        // on to the caller after the guard has reloaded the items.
        if (!parado || !OperacaoAbortada(e))
            throw;
        MostraAviso("Importação cancelada. Nenhum item do arquivo foi gravado no documento.");
        return;
    }
    // The progress window goes away before the messages appear. The guard calls Finish again at
    // the end of the method.
    progresso.Finish();
    t("Importados: " + QString::number(importados) + " Não importados: " + QString::number(naoImportados.size()));

    if (naoImportados.isEmpty()) {
        MostraAviso("Operação efetuada com sucesso!\rRegistros importados: " + QString::number(importados));
    } else {
        const QString arquivo = ArquivoNaoImportados();
        // The items are already stored at this point, so a list that cannot be written only brings
        // a notice and undoes nothing.
        if (!GravarLinhasArquivo(arquivo, naoImportados))
            MostraAviso("Não foi possível gravar o arquivo " + arquivo + ".");
        MostraAviso("Operação efetuada com sucesso!\rOs produtos não cadastrados foram salvos no arquivo: \r" + arquivo);
    }
    Close();
}

// ---------------------------------------------------------------- sales order
void TfmProdutoImportarMovimento::ImportarRegistroPedidoVenda()
{
    // Header and items of the file succeed or fail together. The first line alone supplies the
    // header, ImportarItensArquivo turns all lines into items, and any way out other than success
    // reloads the order as stored.
    TraceScope t("[TfmProdutoImportarMovimento.ImportarRegistroPedidoVenda]");
    if (SemRegistros())
        return;
    if (MostraPergunta(QString::fromUtf8(perguntaImportar), {"Sim", "Não"}) != "Sim")
        return;
    ui::BusyCursor ampulheta;
    TdmVendas& vendas = *dmVendas();
    db::Query& venda = vendas.quVenda;
    // what the clerk typed before is the order's own; the file's header and items are one unit after it
    dmGlobal->SalvarAlteracoes(venda);
    // Taken before the unit starts, because the handler below needs it to reload the order after
    // the datasets may have been left in the middle of a change.
    const QString numero = venda.FieldByName("NUMERO_PEDIDO").AsString();
    // Becomes false only when the item loop reports the clerk's cancel. The handler uses it to
    // choose between the cancel notice and passing the error on.
    bool completo = true;
    try {
        dmGlobal->UmaUnidade("SP_IMPORTA_PEDIDO", [&] {
            cdsArquivo.First();
            if (!cdsArquivo.IsEmpty()) {
                const QString tabela = cdsArquivo.FieldByName("tvCodigo").AsString().trimmed();
                const QString cliente = cdsArquivo.FieldByName("clCodigo").AsString().trimmed();
                // A filled table code decides the branch: it sets carrier and table. The customer
                // code of the line is used only when the table code is blank, and with both blank
                // the header stays as it is.
                if (!tabela.isEmpty()) {
                    venda.Edit();
                    venda.FieldByName("CODIG_TRANSPORTADORA").SetAsString(cdsArquivo.FieldByName("foCodigoTransp").AsString());
                    // the table's change rule re-prices the items, which the file has not brought yet
                    db::Field& f = venda.FieldByName("TABELA_VENCIMENTO");
                    const auto regra = f.OnChange;
                    f.OnChange = nullptr;
                    // Restores the rule when this branch ends, after the post or after an error.
                    // Without it the open order would stop re-pricing when the clerk later changes
                    // the table.
                    AoSair religa([&f, regra] { f.OnChange = regra; });
                    f.SetAsString(cdsArquivo.FieldByName("tvCodigo").AsString());
                    venda.Post();
                } else if (!cliente.isEmpty()) {
                    venda.Edit();
                    venda.FieldByName("CODIGO_CLIENTE").SetAsString(cliente);
                    venda.Post();
                }
            }
            // Checked after the header step, so a customer that came from the file satisfies it as
            // well as one the order already had.
            if (venda.FieldByName("CODIGO_CLIENTE").AsString().trimmed().isEmpty())
                MostraErro("Pedido de venda não possui cliente, e no arquivo texto a primeira linha não possui código de "
                           "cliente válido!");
            dmGlobal->SalvarAlteracoes(venda);
            // the order's totals and its products' reservations once, after the file's last item
            vendas.ItensEmLaco([&] {
                // The null column name means that no price is taken from the file. The result is
                // carried out through completo, because the call runs inside a lambda.
                completo = ImportarItensArquivo(vendas.quVendaItem, {nullptr, "VEITENTREGADATA", "OBS"}, t.Tag());
            });
            // The abort is what makes the unit undo the header and the items stored before the
            // cancel; a normal return would keep them.
            if (!completo)
                throw db::EAbort();
        });
    } catch (...) {
        // nothing of the file stays: the order's datasets show it as it was stored before
        try {
            // The reload has its own handler, so that a failure in it is only reported. The plain
            // throw further down then still passes on the first error, the one that stopped the
            // import.
            vendas.quVendaItem.Close();
            vendas.CarregaPedidoVenda(numero);
        } catch (const std::exception& e) {
            TratarExcecaoBanco(t.Tag(), e, numero);
        }
        if (!completo) {
            MostraAviso("Importação cancelada. Nenhum item do arquivo foi gravado no pedido.");
            return;
        }
        throw;
    }
    MostraAviso("Operação efetuada com sucesso!");
    Close();
}

// ---------------------------------------------------------------- items of an order
// Each line whose product exists becomes an item through the item dataset's own rules; a line the rules
// refuse is left out (they have shown their own message). A failure after an item was stored reaches the
// caller, whose unit takes the whole file back. False when the clerk cancelled in the progress window.
bool TfmProdutoImportarMovimento::ImportarItensArquivo(db::Query& item, const ColunasItemArquivo& colunas,
                                                       const QString& rotina)
{
    // Looks the code up before a new item is begun, so that an unknown product never reaches the
    // item dataset's rules. A count of 0 skips the line.
    ConsultaGuardada existe(rotina, "select count(*) from ACEC1101 where CODIGO = :P1");
    cdsArquivo.DisableControls();
    ui::ProgressWindow& progresso = ui::progress();
    AoSair fim([&] {
        cdsArquivo.EnableControls();
        progresso.Finish();
    });
    // a sales order's item made of a line stands for the same line again (the order's rules keep what changes)
    TdmVendas* vendas = dmVendas() && &item == &dmVendas()->quVendaItem ? dmVendas() : nullptr;
    // The fields are looked up by name once, before the loop, and read again at each row. They
    // belong to cdsArquivo, which must stay open until the loop ends.
    db::Field& quantidade = cdsArquivo.FieldByName("moitQuantidade");
    // Null when the order kind prices its items itself; the later uses test this pointer.
    db::Field* valor = colunas.valor ? &cdsArquivo.FieldByName("moitValor") : nullptr;
    db::Field& data = cdsArquivo.FieldByName("moitData");
    db::Field& observacao = cdsArquivo.FieldByName("moitObservacao");
    progresso.Start(cdsArquivo.RecordCount(), "Importando...");
    for (cdsArquivo.First(); !cdsArquivo.Eof(); cdsArquivo.Next()) {
        // Items stored so far stay stored as far as this method goes. The caller decides: the
        // sales order throws inside its unit, the purchase order keeps them.
        if (progresso.AbortRequested())
            return false;
        progresso.Step();
        const QString produto = cdsArquivo.FieldByName("prCodigo").AsString();
        if (produto.isEmpty() || existe(produto).toInt() <= 0)
            continue;
        // Identifies a line by its contents, with line breaks between the parts. Product 123,
        // quantity 10, no price, a date and a note give "123", "10", "", "15/03/2024" and
        // "urgente". Seventeen digits keep any two different numbers different as text. It stays
        // empty for purchase orders, which do not use it.
        const QString linha = vendas ? produto.trimmed() + '\n' + QString::number(quantidade.AsFloat(), 'g', 17) + '\n' +
                                           (valor ? QString::number(valor->AsFloat(), 'g', 17) : QString()) + '\n' +
                                           data.AsString() + '\n' + observacao.AsString()
                                     : QString();
        // When the sales module answers yes, the line is settled without going through Append and
        // Post again.
        if (vendas && vendas->LinhaPeloItemFeito(linha))
            continue;
        bool gravada = false;
        if (vendas)
            vendas->InicioLinhaPelasRegras();
        // Reports the outcome on each way out of this pass, including a rethrown error. It holds
        // gravada by reference, so it passes the value at the end of the pass and not the false it
        // has now. It has to be declared before the try to outlive it.
        AoSair observada([&] {
            if (vendas)
                vendas->LinhaPelasRegras(linha, gravada);
        });
        try {
            item.Append();
            item.FieldByName("CODIGO").SetText(produto.trimmed());
            item.FieldByName("QUANTIDADE").SetAsFloat(quantidade.AsFloat());
            if (valor)
                item.FieldByName(colunas.valor).SetAsFloat(valor->AsFloat());
            // A blank or unreadable date does not fail the line; the delivery column then keeps
            // what the item's own rules gave it.
            const QDate entrega = TextoParaData(data.AsString());
            if (entrega.isValid())
                item.FieldByName(colunas.entrega).SetAsDateTime(QDateTime(entrega, QTime(0, 0)));
            item.FieldByName(colunas.observacao).SetAsString(observacao.AsString());
            item.Post();
            // Reached only when Post returned normally, so an item stored but failing in its
            // follow-ups is reported as not written.
            gravada = true;
        } catch (const std::exception& e) {
            // stored, then failed in its follow-ups: half an item, which the unit must take back
            if (item.State() != db::DataSetState::dsInsert && item.State() != db::DataSetState::dsEdit &&
                !OperacaoAbortada(e))
                throw;
            // An abort is a refusal whose message has already been shown; other errors are
            // reported here with the product code, and the loop goes on with the next line.
            if (!OperacaoAbortada(e))
                TratarExcecaoBanco(rotina, e, produto);
            // Drops the unfinished item so that the next line's Append starts from a dataset that
            // is not being edited.
            if (item.State() == db::DataSetState::dsInsert || item.State() == db::DataSetState::dsEdit)
                item.Cancel();
        }
    }
    return true;
}

// ---------------------------------------------------------------- purchase order
void TfmProdutoImportarMovimento::ImportarRegistroOrdemCompra()
{
    // Unlike the sales order, this run has no surrounding unit: the header is saved first and the
    // items follow, so a cancel keeps what was stored up to then.
    TraceScope t("[TfmProdutoImportarMovimento.ImportarRegistroOrdemCompra]");
    if (SemRegistros())
        return;
    if (MostraPergunta(QString::fromUtf8(perguntaImportar), {"Sim", "Não"}) != "Sim")
        return;
    ui::BusyCursor ampulheta;
    TdmCompras& compras = *dmCompras();
    db::Query& compra = compras.quCompra;
    cdsArquivo.First();
    const QString fornecedor = cdsArquivo.IsEmpty() ? QString() : cdsArquivo.FieldByName("clCodigo").AsString().trimmed();
    // A supplier in the first line replaces supplier, carrier and payment terms together, blanks
    // included. Without one the order keeps its header, but must already have a supplier of its
    // own.
    if (!fornecedor.isEmpty()) {
        compra.Edit();
        compra.FieldByName("CODIGO_FORNECEDOR").SetAsString(fornecedor);
        compra.FieldByName("TRANSPORTADOR").SetAsString(cdsArquivo.FieldByName("foCodigoTransp").AsString());
        compra.FieldByName("CONDICAO_PAGAMENTO").SetAsString(cdsArquivo.FieldByName("tvCodigo").AsString());
        compra.Post();
    } else if (compra.FieldByName("CODIGO_FORNECEDOR").AsString().trimmed().isEmpty()) {
        MostraErro("Ordem de Compra não possui fornecedor, e no arquivo texto a primeira linha não possui código do fornecedor válido!");
    }
    // The header is saved before the first item is appended to it.
    dmGlobal->SalvarAlteracoes(compra);

    // The purchase order does take the price from the file, into VALOR_UNITARIO. The busy cursor
    // lasts until the method ends, so it also covers the message boxes.
    if (!ImportarItensArquivo(compras.quCompraItem, {"VALOR_UNITARIO", "ENTREGA", "OBSERVACAO"}, t.Tag())) {
        MostraAviso("Importação cancelada. Os itens gravados até o cancelamento ficam na ordem de compra.");
        return;
    }
    MostraAviso("Operação efetuada com sucesso!");
    Close();
}

// ---------------------------------------------------------------- fiscal book
void ImportarLivroFiscal()
{
    // Each line is handled on its own: converted, written and confirmed before the next is read. A
    // line that fails is logged and shown, and the others are still imported, so a run can end
    // with part of the file stored.
    TraceScope t("[ImportarLivroFiscal]");
    const QString arquivo = ui::interaction().OpenFileName("Abrir", {}, "Arquivo Texto (*.txt)");
    if (!arquivo.isEmpty()) {
        // Asked once and applied to each line of the file through ValoresLinhaLivro.
        const std::optional<QString> filial = ui::interaction().PromptText(
            "Filial", "Caso deseje importar para outra filial, informe o código abaixo:");
        ui::BusyCursor ampulheta;
        const QStringList linhas = LerLinhasArquivo(arquivo);
        TdmGlobal& dm = *dmGlobal;
        // the fiscal-book dataset of the calling window; its rules give each row its key
        db::DataSet* livro = dm.DataSetPorNome("quLFMov");
        // An open dataset first loses its pending changes, so that the imported rows do not mix
        // with a half-made edit. One that is absent or closed counts as none, which selects the
        // direct insert below.
        if (livro && livro->Active())
            dm.CancelarAlteracoes(*livro);
        else
            livro = nullptr;
        // The widths are read once per column before the loop; reading them in the conversion
        // would repeat 28 queries for every line.
        std::map<QString, int> larguras;
        for (const SlotLivro& s : slotsLivro)
            larguras[QString::fromLatin1(s.coluna)] = LarguraColuna("ALFM2001", s.coluna);
        for (int n = 0; n < linhas.size(); ++n) {
            try {
                // Converted before Append, so a line with a bad number or date fails without
                // having opened a row in the dataset.
                const auto valores = ValoresLinhaLivro(linhas[n], n + 1, filial, larguras);
                if (livro) {
                    livro->Append();
                    for (const auto& [coluna, valor] : valores)
                        livro->FieldByName(coluna).SetValue(valor);
                    livro->Post();
                } else {
                    // without the dataset: the row written directly, keyed as the dataset keys it
                    QStringList colunas{"CODIGO"};
                    // Each parameter carries its column's name, so the values can be set by that
                    // name below. The list follows the converted line: a slot that gave no entry
                    // is missing from both lists.
                    QStringList parametros{":CODIGO"};
                    for (const auto& v : valores) {
                        colunas << v.first;
                        parametros << ":" + v.first;
                    }
                    db::Query q(&dm.Database1, &dm.IBTransaction1);
                    q.SetSQLText("insert into ALFM2001 (" + colunas.join(", ") + ") values (" + parametros.join(", ") +
                                 ")");
                    // An empty table starts at 1. The key is read again for each line, after the
                    // previous line was written, so consecutive lines get consecutive numbers.
                    q.ParamByName("CODIGO").SetAsInteger(
                        Consulta(t.Tag(), "select coalesce(max(CODIGO), 0) + 1 from ALFM2001").toInt());
                    for (const auto& [coluna, valor] : valores)
                        q.ParamByName(coluna).SetValue(valor);
                    q.ExecSQL();
                }
                // Done for each line, so that a later failure does not take back the lines before
                // it.
                dm.ConfirmaRetendo();
            } catch (const std::exception& e) {
                // Only a row still being inserted is cancelled; if the conversion or the
                // confirmation failed, there is no open row to drop.
                if (livro && (livro->State() == db::DataSetState::dsInsert))
                    livro->Cancel();
                t("Linha " + QString::number(n + 1) + ": " + QString::fromUtf8(e.what()));
                // An abort was already explained to the clerk and goes only to the trace; other
                // errors are also shown, once per failing line.
                if (!OperacaoAbortada(e))
                    MostraAviso("Erro! " + TraduzirExcecao(e));
            }
        }
    }
    MostraAviso("Operação Concluída!");
}
