// The document header's rules: a new document's defaults, the movement date carried to the items, the
// checks and derivations of the header's save, the special-operations password, the item operations that
// follow a changed document operation and the save without events.
#include "dmFiscal.h"
#include "dmFiscalDocumentoInterno.h"
#include "core/uDataModProdutos.h"
#include "core/uDataSetAcima.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/uServicosFinanceiro.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "prompts/uAutorizacao.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QString>
#include <QTime>
#include <QVariant>
#include <exception>

using documento::Codigo;
using documento::Desligado;
using documento::GravaNumero;
using documento::GravaTexto;
using documento::Numero;
using documento::NumeroM;
using documento::Texto;
using documento::TextoM;

namespace {

using EventoCampo = std::function<void(db::Field&)>;

// Fields whose OnChange quMovNewRecord holds off while it writes the defaults. A default added for
// another field with a change handler needs its name here too, or that handler runs while the new
// row is still half filled.
const char* const camposComEvento[] = {"LOCAL_DOC", "SERIE_DOC", "COD_CLI", "OPERACAO_DOC", "DATA", "HORA_SAIDA"};

// The entry kinds of TIPO_OP. The match is exact, so the caller trims first. An empty kind is not
// an entry: in quMovBeforePost the entry window refuses it and the exit window lets it through.
bool Entrada(const QString& tipo) { return tipo == "5" || tipo == "A" || tipo == "D" || tipo == "0"; }

// A date typed "dd/mm/yyyy" or "dd/mm/yy"; invalid when it is neither.
QDate DataDigitada(const QString& texto)
{
    const QString t = texto.trimmed();
    // The four-digit year is tried first: "05/03/2024" is settled here, while "05/03/24" fails and
    // goes on to the two-digit form.
    QDate d = QDate::fromString(t, "dd/MM/yyyy");
    if (!d.isValid()) {
        d = QDate::fromString(t, "dd/MM/yy");
        // Qt reads a two-digit year in the 1900s, so years below 50 move up a century: "24" is
        // read as 1924 and becomes 2024, "49" becomes 2049, while "50" stays 1950 and "87" stays
        // 1987.
        if (d.isValid() && d.year() < 1950)
            d = d.addYears(100);
    }
    return d;
}

} // namespace

// ---------------------------------------------------------------- new document and date change
void TdmFiscal::quMovNewRecord(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quMovNewRecord]");
    // Keeps the change handlers off until the method ends, which is why the list lives outside the
    // try block. With them on, setting DATA here would call quMovDATAChange as if the user had
    // typed a new date.
    std::vector<std::unique_ptr<Desligado<EventoCampo>>> desligados;
    for (const char* c : camposComEvento)
        if (db::Field* f = ds.FindField(c))
            desligados.push_back(std::make_unique<Desligado<EventoCampo>>(f->OnChange));
    try {
        // Runs before the defaults, so where the event and the lines below write the same field,
        // the lines below win. A failure is only traced and the new record goes on.
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
    } catch (const std::exception& e) {
        t(QString("Falha ignorada do evento: ") + e.what());
    }
    TdmGlobal::ZerarFloatField(ds);
    // One reading of the clock serves every date and time below, so DATA, DATA_SAIDA and
    // HORA_SAIDA cannot fall on different sides of midnight.
    const QDateTime agora = QDateTime::currentDateTime();
    if (db::Field* f = ds.FindField("UGMODIFICADO"))
        f->SetAsDateTime(agora);
    ds.FieldByName("LOCAL_DOC").SetAsString(dm_.FilialAtual());
    ds.FieldByName("SERIE_DOC").SetAsString("F");
    GravaTexto(ds, "MECALCULOAUTOMATICO", "S");
    ds.FieldByName("DATA").SetAsDateTime(QDateTime(agora.date(), QTime(0, 0)));
    // DATA_SAIDA is kept as text, in the form DataDigitada reads back when the header is saved.
    GravaTexto(ds, "DATA_SAIDA", agora.date().toString("dd/MM/yyyy"));
    // AplicaMudancaChave parses this same "HH:mm" form when it carries the time to the items; a
    // text in another form would give them a null time.
    GravaTexto(ds, "HORA_SAIDA", agora.time().toString("HH:mm"));
    for (const char* c : {"MECOMISSAOPAGO", "MEPRECOATUALIZADO", "MEMODO", "MENOTAAVULSA"})
        GravaTexto(ds, c, "N");
}

// Carries a new DATA to the items as soon as the field changes, ahead of the header's post. The
// items are found by the five key values the header shows at that moment.
void TdmFiscal::quMovDATAChange(db::Field& campo)
{
    TraceScope t("[TdmGlobal.quMovDATAChange]");
    if (!quMovItem.Active() || quMovItem.IsEmpty())
        return;
    dm_.ExecutaNaQuery("quMovDATAChange",
                       "update ACEM14IT set DATA = :DATA where DOCUMENTO = :DOCUMENTO and COD_OP = :COD_OP and"
                       " COD_CLI = :COD_CLI and MELOCAL = :MELOCAL and SERIE = :SERIE",
                       dm_.quExec,
                       {campo.Value(), Codigo(quMov.FieldByName("DOCUMENTO").DisplayText()),
                        Codigo(quMov.FieldByName("OPERACAO_DOC").DisplayText()), quMov.FieldByName("COD_CLI").DisplayText(),
                        quMov.FieldByName("LOCAL_DOC").DisplayText(), quMov.FieldByName("SERIE_DOC").DisplayText()});
    dm_.ConfirmaRetendo();
}

// ---------------------------------------------------------------- header save
void TdmFiscal::quMovBeforePost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quMovBeforePost]");
    // Counted on entry, so a save that is refused further down is counted as well.
    ++gravacoesCabecalho_;
    auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
    auto cab = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
    const bool novo = ds.State() == db::DataSetState::dsInsert;
    const QString janela = NomeJanelaAtiva();
    if (VerificaBloqueioConversaoLivro(Texto(ds, "DOCUMENTO"), Texto(ds, "COD_CLI"), Texto(ds, "SERIE_DOC"),
                                       Texto(ds, "OPERACAO_DOC"), Texto(ds, "LOCAL_DOC")))
        throw db::EAbort();
    // The edit is cancelled before the abort, so the typed values are dropped. The other aborts in
    // this method throw without cancelling.
    if (VerificaBloqueioAlteracao(cab("DATA").AsDate(), "ME") &&
        (ds.State() == db::DataSetState::dsEdit || novo)) {
        ds.Cancel();
        throw db::EAbort();
    }
    if (janela == "fmSaida")
        MovVerificaAlteracaoSerie03(Texto(ds, "SERIE_DOC"));
    // Asked for new documents only. With today the 10th, a date of the 10th passes without a
    // question and the 11th asks; an answer other than "Sim" stops the save.
    if (novo && cab("DATA").AsDate() > QDate::currentDate() &&
        MostraPergunta(QStringLiteral("Data do movimento informada é maior que a data atual! Tem certeza de que deseja continuar?"),
                       {"Sim", "Não"}) != "Sim")
        throw db::EAbort();
    dm_.AvisaCamposObrigatorio(ds, true);
    bool numero = false;
    // " 123 " and "000123" pass, while "12A" and an empty number do not. Nothing after the
    // MostraAviso(..., true) calls in this method stops the save, so each refusal depends on that
    // call not returning.
    Texto(ds, "DOCUMENTO").trimmed().toLongLong(&numero);
    if (!numero)
        MostraAviso(QStringLiteral("Número do Documento Inválido!"), true);
    const QString dataSaida = Texto(ds, "DATA_SAIDA");
    // Fills MEDATASAIDA from the typed text only while it is null, so a date already there is
    // kept. "  /  /  " is the edit mask with nothing typed, and a text that is no date leaves the
    // field null.
    if (ds.FindField("MEDATASAIDA") && !cab("DATA_SAIDA").IsNull() && dataSaida != "  /  /  " &&
        cab("MEDATASAIDA").IsNull()) {
        const QDate d = DataDigitada(dataSaida);
        if (d.isValid())
            cab("MEDATASAIDA").SetAsDateTime(QDateTime(d, QTime(0, 0)));
    }
    if (P("NFDADOSRODAPE") == "B")
        BloquearNFeAutorizada();
    const QVariant documento = Codigo(Texto(ds, "DOCUMENTO"));
    if (P("NFTRANSFERENCIA") == "I" && Texto(ds, "ENTRADA_SAIDA") == "E") {
        const int n = Ler("select count(*) as N from ACEM1401 where DOCUMENTO = :DOCUMENTO and LOCAL_DOC = :LOCAL and"
                          " COD_CLI = :COD_CLI and ENTRADA_SAIDA = :ES and SERIE_DOC = :SERIE",
                          {documento, Texto(ds, "LOCAL_DOC"), Texto(ds, "COD_CLI"), "E", Texto(ds, "SERIE_DOC")})
                          .value("N")
                          .toInt();
        // A new row is not in the table yet, so one match is already a duplicate. An edited row
        // finds itself, so its limit is one: n = 1 refuses an insert and passes an edit, n = 2
        // refuses both.
        if ((novo && n > 0) || n > 1)
            MostraAviso(QStringLiteral("Documento de Entrada já existente. Gravação Abortada!"), true);
    }
    if (novo) {
        // For series 01 the number must be unique in the branch whatever the customer or
        // operation, so this is a stricter test than the next one, which compares the full
        // five-part key.
        if (Texto(ds, "SERIE_DOC") == "01" &&
            !Ler("select DOCUMENTO from ACEM1401 where DOCUMENTO = :DOCUMENTO and LOCAL_DOC = :LOCAL and"
                 " SERIE_DOC = '01'",
                 {documento, Texto(ds, "LOCAL_DOC")})
                 .isEmpty())
            MostraAviso(QStringLiteral("Nota Fiscal já existente. Gravação Abortada!"), true);
        if (!Ler("select DOCUMENTO from ACEM1401 where DOCUMENTO = :DOCUMENTO and SERIE_DOC = :SERIE and"
                 " LOCAL_DOC = :LOCAL and OPERACAO_DOC = :OPERACAO and COD_CLI = :COD_CLI",
                 {documento, Texto(ds, "SERIE_DOC"), Texto(ds, "LOCAL_DOC"), Codigo(Texto(ds, "OPERACAO_DOC")), Texto(ds, "COD_CLI")})
                 .isEmpty())
            MostraAviso(QStringLiteral("Documento já existente. Gravação Abortada!"), true);
    }
    // The kind is checked against the window the save comes from; a save from another window skips
    // both checks. A dataset without TIPO_OP gives an empty kind.
    const QString tipo = ds.FindField("TIPO_OP") ? cab("TIPO_OP").DisplayText().trimmed() : QString();
    if (janela == "fmEntrada" && !Entrada(tipo))
        MostraAviso(QStringLiteral("Tipo de operação inválida para entrada de mercadoria!"), true);
    if (janela == "fmSaida" && Entrada(tipo))
        MostraAviso(QStringLiteral("Tipo de operação inválida para saída de mercadoria!"), true);
    // The direction comes from the operation, not from TIPO_OP, and replaces what ENTRADA_SAIDA
    // held. The checks below use this result.
    const bool entrada = TipoOperacaoEntrada(Texto(ds, "OPERACAO_DOC"));
    GravaTexto(ds, "ENTRADA_SAIDA", entrada ? "E" : "S");
    const QString chave = Texto(ds, "MENFEIDNOTA").trimmed();
    // Under this parameter value, an entry's access key must agree with the supplier and with the
    // typed model. It has to run before the next block, which overwrites MEMODELO from the key and
    // would make the model check always pass.
    if (P("UGESPECIFICOEMPRESA").toInt() == 42 && entrada && !chave.isEmpty()) {
        if (chave.size() != 44)
            MostraAviso(QStringLiteral("A chave de acesso deve possuir 44 caracteres"), true);
        QString cnpj = RemoveAcento(TextoM(Ler("select FCNPJ_CIC from AUGC0501 where FCOD = :FCOD", {Texto(ds, "COD_CLI")}),
                                        "FCNPJ_CIC"));
        // The register may hold the number with punctuation, while the key has 14 plain characters
        // from position 6: "11.222.333/0001-81" is compared as "11222333000181". Letters are kept.
        cnpj.remove(QRegularExpression("[^0-9A-Za-z]"));
        if (chave.mid(6, 14) != cnpj)
            MostraAviso(QStringLiteral("CNPJ da chave de acesso não é o mesmo do fornecedor selecionado"), true);
        if (chave.mid(20, 2) != Texto(ds, "MEMODELO").trimmed())
            MostraAviso(QStringLiteral("Modelo da chave de acesso não é o mesmo informado na nota"), true);
    }
    // The key is the source for model, series and number, on entries of any series and on exits of
    // an NF-e series. Positions count from 0: model at 20 (2 characters), series at 22 (3), number
    // at 25 (9).
    if (!chave.isEmpty() && (entrada || SerieNFe(Texto(ds, "SERIE_DOC")))) {
        GravaTexto(ds, "MEMODELO", chave.mid(20, 2));
        bool ok = false;
        const int serieNFe = chave.mid(22, 3).toInt(&ok);
        // The series is padded to three digits and the number loses its zeros: "001" stays "001",
        // while "000001234" becomes "1234". A part that is not numeric, or a number of zero,
        // empties its field instead of keeping an old value.
        GravaTexto(ds, "MENFESERIE", ok ? QString::number(serieNFe).rightJustified(3, '0') : QString());
        const qint64 n = chave.mid(25, 9).toLongLong(&ok);
        GravaTexto(ds, "MENFEDOCUMENTO", ok && n != 0 ? QString::number(n) : QString());
    }
    // The first character of the CFOP is dropped before the lookup, so "5202" is searched as "202"
    // and the list need not repeat a code for each leading digit.
    if ((tipo == "9" || tipo == "D") && CFOPDevolucao.contains(Texto(ds, "CFOP").mid(1, 4)))
        GravaTexto(ds, "MEMODO", "D");
    const QString serie = Texto(ds, "SERIE_DOC");
    static const QStringList seriesLivres{"AC", "A", "F", "PR", "QR", "TR", "TS", "TE"};
    // The listed series and the one in PVSERIE skip both the model check and the date check.
    if (P("LFOPERACAOITEM") == "O" && !seriesLivres.contains(serie) && serie != P("PVSERIE")) {
        if (!VerificaInsModelosNFPermitidos(Texto(ds, "MEMODELO")))
            MostraAviso("Modelo de Documento não Permitido!\rModelo informado: " + Texto(ds, "MEMODELO"), true);
        const QDate saida = DataDigitada(dataSaida);
        if (!saida.isValid())
            MostraAviso(QStringLiteral("Data de emissão inválida."), true);
        const QDate data = cab("DATA").AsDate();
        // The comparison turns with the direction. With DATA on the 10th, an exit is refused when
        // DATA_SAIDA is the 9th and an entry when it is the 11th; equal dates pass both ways.
        if ((!entrada && data > saida) || (entrada && saida > data))
            MostraAviso(QStringLiteral("Data Movimento não pode ser menor que a Emissão!"), true);
    }
    if (P("UGFORNECEDORCTB") == "S" && entrada &&
        TextoM(Ler("select FCTACTB from AUGC0501 where FCOD = :FCOD", {Texto(ds, "COD_CLI")}), "FCTACTB").isEmpty())
        MostraAviso(QStringLiteral("Fornecedor não possui conta caixa/contábil cadastrada! Operação abortada."), true);
    const QString verEstado = P("NFVERESTADO");
    // MEINDPRES 1 skips the state check, as does an NFVERESTADO other than E, A or S. The entry
    // check also needs the branch.
    if (Numero(ds, "MEINDPRES") != 1 && (verEstado == "E" || verEstado == "A" || verEstado == "S")) {
        const bool ok = entrada ? VerificaCompraEstadoCFOP(Texto(ds, "COD_CLI"), Texto(ds, "OPERACAO_DOC"), Texto(ds, "LOCAL_DOC"))
                                : VerificaVendaEstadoCFOP(Texto(ds, "COD_CLI"), Texto(ds, "OPERACAO_DOC"));
        if (!ok)
            throw db::EAbort();
    }
    // Comes before SomaMovItem because it may change the items' operation and reload them; the sum
    // then works on the items as they end up.
    if (P("NFBLOQUEARUFOPERACAO") == "P")
        MovVerificaAlteracaoOperacaoItem();
    bMovItemImpostoRatear = true;
    {
        // the re-post of the items clears it only in its own settings; no later edit may inherit it
        struct Limpa {
            bool& b;
            // The destructor also clears the flag when SomaMovItem throws, which a plain
            // assignment after the call would not do.
            ~Limpa() { b = false; }
        } limpa{bMovItemImpostoRatear};
        SomaMovItem(cab("DOCUMENTO").DisplayText(), cab("SERIE_DOC").DisplayText(), cab("COD_CLI").DisplayText(),
                    cab("OPERACAO_DOC").DisplayText(), cab("LOCAL_DOC").DisplayText(),
                    Texto(ds, "MECALCULOAUTOMATICO") != "N");
    }
    if (novo && serie == "01" &&
        MostraPergunta(QStringLiteral("O documento gravado possui série \"01\", isso implicará em alterações na numeração da Nota Fiscal. Deseja continuar?"),
                       {"OK", "Cancel"}) != "OK")
        throw db::EAbort();
    if (P("PRAVISALOCAL") == "B" && serie == "AC")
        MovVerificaBalancoGeral(Texto(ds, "DOCUMENTO"), serie, Texto(ds, "COD_CLI"), Texto(ds, "OPERACAO_DOC"), Texto(ds, "LOCAL_DOC"),
                                cab("DATA").AsDate());
    // Stands after SomaMovItem so that the titles are compared with TOTAL_DOC as it is once the
    // items have been summed.
    VerificaContasDocumento(ds, janela);
    // An edited document keeps its positive MECHAVE; one that is null, zero or negative gets a new
    // key, as does every insert.
    if (novo || Numero(ds, "MECHAVE") <= 0)
        cab("MECHAVE").SetAsFloat(ProximaChaveDocumento());
    if (P("PRAPLICACAO") == "C") {
        const int n = Ler("select count(*) as N from ACEM14NE where MEDOCUMENTO = :DOCUMENTO and MESERIE = :SERIE and"
                          " MEFILIAL = :FILIAL and CLCODIGO = :CLIENTE and OFCODIGO = :OPERACAO and NESITUACAO = 'V'"
                          " and NEAUTORIZADO = 'A'",
                          {Texto(ds, "DOCUMENTO"), serie, Texto(ds, "LOCAL_DOC"), Texto(ds, "COD_CLI"), Texto(ds, "OPERACAO_DOC")})
                          .value("N")
                          .toInt();
        // An authorised NF-e blocks the save unless OPERACAOP is "CA". That same value then clears
        // ACNFREMESSA on the linked AATC05AC row, whether or not an NF-e was found.
        if (n > 0 && Texto(ds, "OPERACAOP") != "CA")
            MostraAviso(QStringLiteral("Aviso: operação abortada.\rAlteração não é Permitida (NF-e já foi Validade e "
                                       "Autorizada/Anulada)!"),
                        true);
        if (Texto(ds, "OPERACAOP") == "CA")
            dm_.ExecutaNaQuery("quMovBeforePost", "update AATC05AC set ACNFREMESSA = null where ACCODIGO = :ACCODIGO",
                               dm_.quExec, {Numero(ds, "ACCODIGO")}, true);
    }
    // Operations marked "J" need the collection document's data. A field the dataset does not have
    // counts as empty, so it is refused like a blank one.
    if (TextoM(Ler("select OFCUPOMFISCAL from AFVC0901 where COD_OP = :COD_OP", {Codigo(Texto(ds, "OPERACAO_DOC"))}),
            "OFCUPOMFISCAL") == "J") {
        auto vazio = [&ds](const char* c) {
            db::Field* f = ds.FindField(c);
            return !f || f->IsNull() || f->AsString().trimmed().isEmpty();
        };
        if (vazio("MEDOCARRECREFCODDA"))
            MostraAviso(QStringLiteral("Informe o Código do Modelo do documento de arrecadação."), true);
        if (vazio("MEDOCARRECREFUF"))
            MostraAviso(QStringLiteral("Informe a UF beneficiária do documento de arrecadação."), true);
        // Either of the two is enough: the message appears only when both the document number and
        // the authentication code are blank.
        if (vazio("MEDOCARRECREFNUMDA") && vazio("MEDOCARRECREFCODAUT"))
            MostraAviso(QStringLiteral("Informe o código de autenticação do documento de arrecadação."), true);
        if (vazio("MEDOCARRECREFVLDA"))
            MostraAviso(QStringLiteral("Informe o valor do documento de arrecadação."), true);
        if (vazio("MEDOCARRECREFDTVCTO"))
            MostraAviso(QStringLiteral("Informe a data de vencimento do documento de arrecadação."), true);
        if (vazio("MEDOCARRECREFDTPAGT"))
            MostraAviso(QStringLiteral("Informe a data de pagamento do documento de arrecadação."), true);
    }
    // booked only once no check can refuse the save any more
    if (Texto(ds, "TIPO_OP") == "D" && Numero(ds, "QTDE_ANTERIOR_BALANCO") > 0 && Numero(ds, "TOTAL_DOC") > 0 &&
        ServicosFinanceiro().DevolucaoNotaFiscalContasReceber) {
        // With CRDEVOLUCAOAUTO "F" the freight is returned too: a total of 100.00 with freight of
        // 15.50 books 115.50, otherwise 100.00.
        const double valor = P("CRDEVOLUCAOAUTO") == "F" ? Trunc2Casas(Numero(ds, "TOTAL_DOC") + Numero(ds, "FRETE"))
                                                         : Trunc2Casas(Numero(ds, "TOTAL_DOC"));
        ServicosFinanceiro().DevolucaoNotaFiscalContasReceber(
            QString::number(static_cast<qint64>(Numero(ds, "QTDE_ANTERIOR_BALANCO"))).rightJustified(6, '0'), serie,
            Texto(ds, "LOCAL_DOC"), valor, QString());
    }
    DrvDevVerificarEvento(ds, "BEFOREPOST");
    // A change in one of these amounts marks the dataset through Tag. Nothing here sets it back to
    // 0, so an unchanged save leaves the earlier mark in place.
    for (const char* c : {"FRETE", "DESCONTO_GERAL", "DESPESAS", "VALOR_SEGURO"})
        if (db::Field* f = ds.FindField(c); f && f->OldValue() != f->Value())
            ds.Tag = 1;
    if (bGravaLog)   // the text of every field is long: built only for the trace
        t(GetSQLtextComFields(ds));
}

// Steps 23 to 25: the document's payables and receivables against its total.
void TdmFiscal::VerificaContasDocumento(db::DataSet& ds, const QString& janela)
{
    auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
    TServicosFinanceiro& fin = ServicosFinanceiro();
    db::DataSet* pagar = DataSetAcima(fin.ContasPagar);
    db::DataSet* receber = DataSetAcima(fin.ContasReceber);
    // Takes a null dataset as not loaded, so the lines that dereference pagar must stay behind
    // this test.
    auto carregadas = [](db::DataSet* d) { return d && d->Active() && !d->IsEmpty(); };
    const double total = Numero(ds, "TOTAL_DOC");
    const bool temItens = quMovItem.Active() && !quMovItem.IsEmpty();
    const QString cp = P("I_CP");
    // First tries to have payables in place, for a document with items, a positive total and
    // payment terms. The tests further down call carregadas again, so they see what is loaded or
    // generated here.
    if ((cp == "S" || cp == "C") && !carregadas(pagar) && temItens && total > 0 && Texto(ds, "OPERACAOP") != "CA" &&
        !Texto(ds, "TAB_VENC").trimmed().isEmpty()) {
        const QString tipo = TextoM(Ler("select TIPO_OP from AFVC0901 where COD_OP = :COD_OP",
                                     {Codigo(Texto(ds, "OPERACAO_DOC"))}),
                                 "TIPO_OP");
        if (fin.CarregaParcelasPagar)
            // the payables are kept under the header's payable code, not under the document number
            fin.CarregaParcelasPagar(Texto(ds, "COD_CLI"), Texto(ds, "PGCODIGO"),
                                     " and Pag.pgLocal= " + StrToSQL(Texto(ds, "LOCAL_DOC")), Texto(ds, "SERIE_DOC"));
        // Generates payables only if loading found none, so existing ones are not doubled, and
        // only for kinds 5 and 0.
        if ((tipo == "5" || tipo == "0") && !carregadas(pagar) && fin.GerarEntradaCPagar)
            fin.GerarEntradaCPagar();
    }
    const auto num = [](double v) { return QString::number(v); };
    if (cp == "C" && carregadas(pagar) && total > 0 && janela == "fmEntrada") {
        QString sql = "select sum(VALOR_DCTO) as S from ACPC6001 where NUMERO_DOCUMENTO = :DOCUMENTO and"
                      " PGLOCAL = :LOCAL and CODIGO_FORNECEDOR = :FORNECEDOR";
        QVariantList v{Texto(ds, "DOCUMENTO"), Texto(ds, "LOCAL_DOC"), Texto(ds, "COD_CLI")};
        // The sum is narrowed to the series of the current payable, and only when CPSERIE is "S"
        // and that series is filled in; otherwise payables of every series count.
        const QString seriePagar = Texto(*pagar, "SERIE_DCTO").trimmed();
        if (!seriePagar.isEmpty() && P("CPSERIE") == "S") {
            sql += " and SERIE_DCTO = :SERIE";
            v << seriePagar;
        }
        const double soma = Corta2Casas(NumeroM(Ler(sql, v), "S"));
        double documentoTotal = total;
        QString rotulo;
        // With CPOPCAO "D" the value of the returned items comes off first: a document of 500.00
        // with 120.00 returned must match payables of 380.00.
        if (P("CPOPCAO") == "D" && fin.CPVerificarValorOperacaoPorItem) {
            documentoTotal -= fin.CPVerificarValorOperacaoPorItem();
            rotulo = QStringLiteral("(Sem Devoluções)");
        }
        documentoTotal = Corta2Casas(documentoTotal);
        // Compared for exact equality, which works because both sides went through Corta2Casas.
        // Payables of 33.33, 33.33 and 33.34 match a total of 100.00; a cent of difference refuses
        // the save.
        if (documentoTotal != soma)
            MostraAviso("Valor das contas a pagar difere do valor do documento! Operação Abortada.\rValor Documento " +
                            rotulo + ": " + num(documentoTotal) + "\r" + "Valor Contas a Pagar: " + num(soma),
                        true);
    } else if (!carregadas(pagar) && cp == "O" && janela == "fmEntrada" &&
               NumeroM(Ler("select QUANTAS_VEZES from AFVT0101 where CODIGO = :CODIGO", {Texto(ds, "TAB_VENC")}),
                   "QUANTAS_VEZES") > 0 &&
               ds.State() == db::DataSetState::dsEdit && total > 0) {
        // Reached only when an existing document is edited, with terms that have at least one
        // instalment. A new document passes without payables, since they may be entered after its
        // first save.
        MostraAviso(QStringLiteral("Não há contas a pagar referente a este documento. Operação Abortada."), true);
    }
    const QString cr = P("I_CR");
    if (cr == "C" && carregadas(receber) && total > 0 && janela == "fmSaida") {
        // Receivables with no series count for the document as well; those of another series do
        // not.
        const double soma = Corta2Casas(
            NumeroM(Ler("select sum(VALOR_DOCUMENTO) as S from ACRC5001 where NUMERO_DOCUMENTO = :DOCUMENTO and"
                    " CODIGO_FILIAL = :FILIAL and CODIGO_CLIENTE = :CLIENTE and (CRSERIE is null or CRSERIE = :SERIE)",
                    {Texto(ds, "DOCUMENTO"), Texto(ds, "LOCAL_DOC"), Texto(ds, "COD_CLI"), Texto(ds, "SERIE_DOC")}),
                "S"));
        const double documentoTotal = Corta2Casas(total);
        if (documentoTotal != soma)
            MostraAviso("Valor das contas a receber difere do valor do documento! Operação Abortada.\rValor Documento: " +
                            num(documentoTotal) + "\r" + "Valor Contas a Receber: " + num(soma),
                        true);
    } else if (!carregadas(receber) && cr == "O" && janela == "fmSaida" &&
               NumeroM(Ler("select QUANTAS_VEZES from AFVT0101 where CODIGO = :CODIGO", {Texto(ds, "TAB_VENC")}),
                   "QUANTAS_VEZES") > 0 &&
               ds.State() == db::DataSetState::dsEdit && total > 0) {
        MostraAviso(QStringLiteral("Não há contas a receber referente a este documento. Operação Abortada."), true);
    }
}

// ---------------------------------------------------------------- special-operations password
void TdmFiscal::MovVerificaAlteracaoSerie03(const QString& sSerie)
{
    TraceScope t("[TdmGlobal.MovVerificaAlteracaoSerie03]");
    // Applies to series 03 and, when NFCE is "S", to NFC-e series; other series return without a
    // prompt.
    if (sSerie != "03" && !(dm_.ParamEmpresa("NFCE") == "S" && SerieNFCe(sSerie)))
        return;
    const QString gravada = dm_.ParamEmpresa("SENHAMORREL");
    // Tested before the prompt: without a stored password there is nothing to compare the typed
    // one with.
    if (gravada.trimmed().isEmpty())
        MostraAviso(QStringLiteral("Para fazer essa operação o administrador do sistema deve informar uma senha para operações especiais nos dados da empresa!"),
                    true);
    QString senha;
    if (!SelecionaSenha(QStringLiteral("Senha para operações especiais"),
                        QStringLiteral("Documento originado da emissão de cupom fiscal (registrados em memória fiscal) ou NFC-e. Para alterar esse registro é necessário informar a senha de operações especiais:"),
                        senha))
        throw db::EAbort();
    const bool confere = os::VerifyPassword(senha, gravada);
    // The typed text is overwritten and cleared before the result is reported, so this happens on
    // a wrong password too.
    senha.fill(QChar(' '));
    senha.clear();
    if (!confere)
        MostraAviso(QStringLiteral("Senha inválida."), true);
}

// ---------------------------------------------------------------- item operations and the save without events
void TdmFiscal::MovVerificaAlteracaoOperacaoItem()
{
    TraceScope t("[TdmGlobal.MovVerificaAlteracaoOperacaoItem]");
    db::Field& op = quMov.FieldByName("OPERACAO_DOC");
    const QVariant anterior = op.OldValue();
    // A null old value means there is no earlier operation to replace, and an operation that
    // differs only in outer blanks is no change.
    if (anterior.isNull() || anterior.toString().trimmed() == op.AsString().trimmed())
        return;
    // Built with the new operation, not the old one: AplicaMudancaChave moves the items to the new
    // key when the field changes, so by the time of the save they are already there. Only MEITCFOP
    // can still hold the old value.
    const QVariantList chave = documento::ChaveItens(Texto(quMov, "DOCUMENTO"), Texto(quMov, "SERIE_DOC"),
                                                     Texto(quMov, "COD_CLI"), Texto(quMov, "OPERACAO_DOC"),
                                                     Texto(quMov, "LOCAL_DOC"));
    const int n = Ler(QString("select count(*) as N from ACEM14IT It where") + documento::CondicaoItens() +
                          " and It.MEITCFOP = :ANTERIOR",
                      chave + QVariantList{anterior.toString().trimmed()})
                      .value("N")
                      .toInt();
    // Answering no leaves the items as they are and lets the header's save go on.
    if (n <= 0 || MostraPergunta(QStringLiteral("Tem certeza de que deseja alterar operação dos itens? "), {"Sim", "Não"}) != "Sim")
        return;
    // Only items that still carry the header's old operation follow it. Going from 5102 to 5405,
    // an item with 5102 becomes 5405 and one given 5101 by hand keeps it.
    dm_.UpdateCampoVariavelCommit(
        "ACEM14IT", "MEITCFOP", op.AsString().trimmed(),
        " where DOCUMENTO = " + StrToSQL(Texto(quMov, "DOCUMENTO")) + " and SERIE = " + StrToSQL(Texto(quMov, "SERIE_DOC")) +
            " and COD_CLI = " + StrToSQL(Texto(quMov, "COD_CLI")) + " and COD_OP = " + StrToSQL(Texto(quMov, "OPERACAO_DOC")) +
            " and MELOCAL = " + StrToSQL(Texto(quMov, "LOCAL_DOC")) + " and MEITCFOP = " +
            StrToSQL(anterior.toString().trimmed()));
    // The update went straight to the table, so the open items are reloaded to show it.
    CarregaDocumentoItem(Texto(quMov, "DOCUMENTO"), Texto(quMov, "COD_CLI"), Texto(quMov, "SERIE_DOC"), Texto(quMov, "OPERACAO_DOC"),
                         Texto(quMov, "LOCAL_DOC"), true);
}

void TdmFiscal::SalvaMovimentoSemEnventos()
{
    TraceScope t("[TdmGlobal.SalvaMovimentoSemEnventos]");
    // Both handlers are off until the method returns, so none of the checks and derivations of
    // quMovBeforePost run. The caller must leave the header in a state that needs none of them.
    Desligado<db::DataSet::Event> antes(quMov.BeforePost), depois(quMov.AfterPost);
    dm_.SalvarAlteracoes(quMov);
}

void SalvaMovimentoSemEnventos()
{
    // Does nothing when dmFiscal() gives no module.
    if (TdmFiscal* f = dmFiscal())
        f->SalvaMovimentoSemEnventos();
}

// ---------------------------------------------------------------- wiring
void TdmFiscal::LigarRegrasDocumento()
{
    quMovItem.OnNewRecord = [this](db::DataSet& ds) { quMovItemNewRecord(ds); };
    quMovItem.BeforePost = [this](db::DataSet& ds) { quMovItemBeforePost(ds); };
    quMovItem.AfterPost = [this](db::DataSet& ds) { quMovItemAfterPost(ds); };
    quMovItem.BeforeDelete = [this](db::DataSet& ds) { quMovItemBeforeDelete(ds); };
    quMovItem.AfterDelete = [this](db::DataSet& ds) { quMovItemAfterDelete(ds); };
    quMov.OnNewRecord = [this](db::DataSet& ds) { quMovNewRecord(ds); };
    quMov.BeforePost = [this](db::DataSet& ds) { quMovBeforePost(ds); };
    // the date's handler goes on the fields each open gives
    quMov.AfterOpen = [this, anterior = quMov.AfterOpen](db::DataSet& ds) {
        // Set at every open because the handler belongs to the field object, not to the dataset.
        if (db::Field* f = ds.FindField("DATA"))
            f->OnChange = [this](db::Field& campo) { quMovDATAChange(campo); };
        if (anterior)
            anterior(ds);
    };
    LigarRegrasCabecalho();
}
