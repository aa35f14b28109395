// The national code lists (AFVC09IG) loaded from the maker's web panel, one kind at a time, and the
// registers some kinds feed (fiscal classifications, the fiscal book's CFOPs, card brands); the list of one
// kind opened for a picker.
#include "fiscal/dmFiscal.h"
#include "fiscal/uServicosFinanceiro.h"
#include "core/uDataSetAcima.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uSQLTrace.h"
#include "platform/db/Errors.h"
#include "platform/net/Errors.h"
#include "platform/net/Http.h"
#include "platform/os/Settings.h"
#include "shared/uProgresso.h"
#include <QCoreApplication>
#include <QEventLoop>
#include <QString>
#include <QStringList>
#include <QTextDocumentFragment>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>
#include <QVariantList>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace {

const QString rotinaCarga = QStringLiteral("CargaWebAFVC09IG");
const QString tagCarga = QStringLiteral("[TdmGlobal.CargaWebAFVC09IG]");
// Records are taken from between these two markers. The end marker also tells that the page is
// complete, so the load goes on reading until it shows up.
const QString marcaInicio = QStringLiteral("#QKBEGIN#");
const QString marcaFim = QStringLiteral("#QKEND#");
// Reads after the first one, so a load makes at most 17. At the default interval of 2000 ms the
// waits add up to 32 seconds before it gives up.
constexpr int leiturasExtras = 16;

// The panel through the platform's web client: the address is a setting, the kind goes in the query key ID.
class FonteTabelasWebPainel final : public FonteTabelasWeb {
public:
    // With no address set the load skips reading, its text stays empty, and it ends in the same
    // warning as a server that does not answer.
    bool Configurada() const override { return !Endereco().isEmpty(); }
    QString Ler(const QString& sTipo) override
    {
        QUrl url(Endereco());
        QUrlQuery consulta(url);
        // The query starts from the one already in the address, so its other keys are kept, and an
        // ID found there is replaced instead of sent twice: "a=1&ID=X" with kind CFOP becomes
        // "a=1&ID=CFOP".
        consulta.removeAllQueryItems("ID");
        consulta.addQueryItem("ID", sTipo);
        url.setQuery(consulta);
        const QString endereco = url.toString(QUrl::FullyEncoded);
        Log(tagCarga, "Endereco:" + endereco);
        try {
            const net::HttpReply r = net::HttpGet(endereco);
            const QString texto = r.Text();
            // the page as a browser shows it: tags gone, entities decoded
            return r.contentType.contains("html") ? QTextDocumentFragment::fromHtml(texto).toPlainText() : texto;
        } catch (const net::ENetError& e) {
            // A network failure is logged and read as an empty page. That has no end marker, so
            // the load's loop waits and tries again instead of stopping at the first error.
            Log(tagCarga, QString::fromUtf8(e.what()));
            return {};
        }
    }

private:
    static QString Endereco() { return os::ReadSettingString("Fiscal/EnderecoCargaTabelas").trimmed(); }
};

// These four kinds feed the same register, AFVC1201, and are the ones for which the caller's
// answer (sResposta) counts.
bool TipoNCM(const QString& sTipo)
{
    return sTipo == "NCM" || sTipo == "NCM2" || sTipo == "NCM3" || sTipo == "NCM4";
}

// the end marker from the third character on
bool TemFim(const QString& texto) { return texto.indexOf(marcaFim, 2) >= 0; }

// The records between the markers, "#" between records (blank ones skipped), ";" between fields; each record
// holds its first 8 fields, missing ones empty. No begin marker: no record.
std::vector<QStringList> Registros(const QString& texto)
{
    std::vector<QStringList> r;
    const int inicio = texto.indexOf(marcaInicio);
    if (inicio < 0)
        return r;
    // The end marker is looked for after the begin marker, so one that comes earlier does not
    // count. A page can therefore pass TemFim and still give no record, which the load handles as
    // an empty return.
    const int fim = texto.indexOf(marcaFim, inicio + marcaInicio.size());
    if (fim < 0)
        return r;
    const QString corpo = texto.mid(inicio + marcaInicio.size(), fim - inicio - marcaInicio.size()).trimmed();
    // A body "1;CFOP;E1102#2;CFOP;S5102;;;Venda" gives two records. The first has three fields and
    // is padded with five empty ones; in the second, field 3 is "S5102" and field 6 is "Venda".
    for (const QString& linha : corpo.split('#')) {
        const QString registro = linha.trimmed();
        if (registro.isEmpty())
            continue;
        QStringList campos = registro.split(';');
        while (campos.size() < 8)
            campos << QString();
        r.push_back(campos.mid(0, 8));
    }
    return r;
}

// field n (from 1)
QString Campo(const QStringList& campos, int n) { return campos.value(n - 1); }

// Blank text becomes a null value when vazioNulo is set; otherwise it fails the conversion like
// "12a" does and raises. Spaces around the number are accepted. The record's own code is required,
// its parent's code is optional.
QVariant Inteiro(const QString& texto, bool vazioNulo)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() && vazioNulo)
        return QVariant();
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok)
        throw db::EDatabaseError("'" + texto + QStringLiteral("' não é um número inteiro válido."));
    return n;
}

// The wait between two reads of the page: events keep running, so the window stays responsive.
void Espera(int ms)
{
    // Without an application object there are no events to serve, so the thread just sleeps.
    if (!QCoreApplication::instance()) {
        QThread::msleep(static_cast<unsigned long>(ms));
        return;
    }
    // The nested loop ends when the timer fires. Until then user events are handled, so a stop
    // asked for during the wait is seen at the next check, and other event code can run while the
    // load is still in progress.
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

} // namespace

// Takes ownership and drops the source held before. Passing null makes the next load build the
// panel source again.
void TdmFiscal::InstalarFonteTabelasWeb(std::unique_ptr<FonteTabelasWeb> fonte) { fonteTabelasWeb_ = std::move(fonte); }

// Must run before a CFOP load, because RegistraTabelaWeb opens quLFOperacao and appends to it. The
// select and the column list of MontaGravacao name the same three columns; keep them in step.
void TdmFiscal::PreparaTabelasWeb()
{
    quLFOperacao.SetSQLText("select CODIGO_OPERACAO, ENTRADA_SAIDA, DESCRICAO from ALFC2101 order by CODIGO_OPERACAO");
    MontaGravacao(usLFOperacao, "ALFC2101", {"CODIGO_OPERACAO", "ENTRADA_SAIDA", "DESCRICAO"}, {"CODIGO_OPERACAO"});
    quLFOperacao.UpdateObject = &usLFOperacao;
    dm_.LigarTrace(quLFOperacao);
    dm_.RegistrarDataSet(quLFOperacao);
}

void TdmFiscal::CarregaImpostosGerais(db::Query& q, const QString& sTipo, const QString& sCondicao)
{
    TraceScope t("[TdmGlobal.CarregaImpostosGerais]");
    try {
        q.Close();
        // sCondicao is joined to the statement as it stands, so it has to be empty or a complete
        // piece beginning with "and". The kind alone goes as a parameter.
        q.SetSQLText(" select ig.IGTAGCODIGO||'-'||ig.IGTAGDESCRICAO as IGDESCCOD, ig.* from AFVC09IG ig"
                     " where ig.IGID = :IGID " + sCondicao + " order by ig.IGTAGCODIGO");
        q.ParamByName("IGID").SetAsString(sTipo);
        TraceSQL(t, q);
        q.Open();
        // Steps seven rows ahead and back again, so the picker still starts on the first row.
        q.MoveBy(7);
        q.First();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The query is closed on failure, so the picker is not left on a half opened list; the
        // text of the statement goes along with the error.
        q.Close();
        TratarExcecaoBanco("TdmGlobal.CarregaImpostosGerais", e, q.SQLText());
    }
}

// The kind's old rows go and the records come in one unit, committed at once: a failure leaves the kind as it was.
void TdmFiscal::SubstituiTabelaWeb(const QString& sTipo, const std::vector<QStringList>& registros)
{
    dm_.UmaUnidade("CARGAAFVC09IG", [&] {
        db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quCargaAFVC09IG");
        q.SetSQLText("delete from AFVC09IG where IGID = :IGID");
        q.ParamByName("IGID").SetAsString(sTipo);
        q.ExecSQL();
        q.SetSQLText("insert into AFVC09IG (IGCODIGO, IGID, IGTAGCODIGO, IGTAGDESCRICAO, IGGRUPOCST, IGCODIGOPAI)"
                     " values (:IGCODIGO, :IGID, :IGTAGCODIGO, :IGTAGDESCRICAO, :IGGRUPOCST, :IGCODIGOPAI)");
        // Prepared once and then run for each record with new parameter values.
        q.Prepare();
        for (const QStringList& r : registros) {
            // An empty or non-numeric code raises here, after the delete has run. Both are in the
            // same unit, so the old rows come back.
            q.ParamByName("IGCODIGO").SetValue(Inteiro(Campo(r, 1), false));
            // The kind comes from the argument and not from the record's second field, so the rows
            // inserted are the ones the next load's delete will find.
            q.ParamByName("IGID").SetAsString(sTipo);
            q.ParamByName("IGTAGCODIGO").SetAsString(Campo(r, 3));
            q.ParamByName("IGTAGDESCRICAO").SetAsString(Campo(r, 6));
            q.ParamByName("IGGRUPOCST").SetAsString(Campo(r, 7));
            q.ParamByName("IGCODIGOPAI").SetValue(Inteiro(Campo(r, 8), true));
            q.ExecSQL();
        }
    });
}

// The register a record of the kind feeds; raises on failure.
void TdmFiscal::RegistraTabelaWeb(const QString& sTipo, const QString& sResposta, const QStringList& campos)
{
    const QString codigo = Campo(campos, 3), descricao = Campo(campos, 6);
    if (TipoNCM(sTipo)) {
        const bool existe =
            Ler("select count(*) as N from AFVC1201 where NUMERO_CF = :NCM", {codigo}).value("N").toInt() > 0;
        // The answer is crossed with whether the code exists. "Atualizar" skips missing codes,
        // "Registrar" skips existing ones, "Ambos" handles either, and another answer leaves the
        // register alone.
        if (existe && (sResposta == "Atualizar" || sResposta == "Ambos")) {
            // the description is the register's own: committed at once
            dm_.GravaComitando("CARGANCM", [&](db::Transaction& tr) {
                db::Query q(&dm_.Database1, &tr, "quCargaNCM");
                q.SetSQLText("update AFVC1201 set FLDESCNCM = :DESCRICAO where NUMERO_CF = :NCM");
                q.ParamByName("DESCRICAO").SetAsString(descricao);
                q.ParamByName("NCM").SetAsString(codigo);
                q.ExecSQL();
            });
        } else if (!existe && (sResposta == "Registrar" || sResposta == "Ambos")) {
            db::Field& numero = quClasFisc.FieldByName("NUMERO_CF");
            // a longer code would be cut by the column: refused instead
            if (numero.Size > 0 && codigo.size() > numero.Size)
                throw db::EDatabaseError(QString("NCM com mais de %1 caracteres.").arg(numero.Size));
            if (!quClasFisc.Active())
                quClasFisc.Open();
            quClasFisc.Append();
            try {
                quClasFisc.FieldByName("NUMERO_CF").SetAsString(codigo);
                // The description is the code with dots: "84713012" gives "8471.30.12".
                quClasFisc.FieldByName("DESCRICAO_CF")
                    .SetAsString(codigo.left(4) + "." + codigo.mid(4, 2) + "." + codigo.mid(6, 2));
                quClasFisc.FieldByName("FLDESCNCM").SetAsString(descricao);
                quClasFisc.Post();
            } catch (...) {
                // A failed record must not leave the data set in insert state, since the next
                // record appends to the same one. The exception goes on to the load, which shows
                // it and continues.
                if (quClasFisc.State() != db::DataSetState::dsBrowse)
                    quClasFisc.Cancel();
                throw;
            }
        }
    } else if (sTipo == "CFOP") {
        // The first character of the code says entry or exit and the next five are the operation:
        // "E1102" is stored as "1102" with ENTRADA_SAIDA "E". A CFOP already in the register keeps
        // its description.
        const QString cfop = codigo.mid(1, 5);
        if (Ler("select count(*) as N from ALFC2101 where CODIGO_OPERACAO = :CFOP", {cfop}).value("N").toInt() > 0)
            return;
        if (!quLFOperacao.Active())
            quLFOperacao.Open();
        quLFOperacao.Append();
        try {
            quLFOperacao.FieldByName("CODIGO_OPERACAO").SetAsString(cfop);
            quLFOperacao.FieldByName("ENTRADA_SAIDA").SetAsString(codigo.left(1));
            quLFOperacao.FieldByName("DESCRICAO").SetAsString(descricao);
            quLFOperacao.Post();
        } catch (...) {
            if (quLFOperacao.State() != db::DataSetState::dsBrowse)
                quLFOperacao.Cancel();
            throw;
        }
    } else if (sTipo == "BA") {
        // The card brands belong to the finance service. When its data set is not available the
        // record is logged and skipped without an error, and the national list stays loaded.
        db::DataSet* bandeiras = DataSetAcima(ServicosFinanceiro().Bandeiras);
        if (!bandeiras) {
            Log(tagCarga, QStringLiteral("Bandeiras de cartão não disponíveis: ") + descricao + " não registrada");
            return;
        }
        // Brands are matched by name, not by code, so one already registered under this name is
        // left as it is.
        if (Ler("select count(*) as N from ACRC50BA where BANOME = :NOME", {descricao}).value("N").toInt() > 0)
            return;
        if (!bandeiras->Active())
            bandeiras->Open();
        bandeiras->Append();
        try {
            bandeiras->FieldByName("BACODSEFAZ").SetAsString(codigo);
            bandeiras->FieldByName("BANOME").SetAsString(descricao);
            bandeiras->Post();
        } catch (...) {
            if (bandeiras->State() != db::DataSetState::dsBrowse)
                bandeiras->Cancel();
            throw;
        }
    }
}

// Reads the page until its end marker, replaces the kind's rows in AFVC09IG, then feeds the
// registers record by record. True means the list was replaced, even if the user stopped the
// feeding or some records failed in it. Cancelling, an incomplete page, no records or a database
// failure gives false.
bool TdmFiscal::CargaWebAFVC09IG(const QString& sTipo, const QString& sResposta, bool bMostrarAviso,
                                 bool bMostrarSplash)
{
    TraceScope t(tagCarga);
    bool resultado = false;
    const bool ncm = TipoNCM(sTipo);
    // Other kinds get an empty answer, so "Cancelar" passed along with CFOP does not stop its
    // load.
    const QString resposta = ncm ? sResposta : QString();
    if (ncm) {
        quClasFisc.Close();
        quClasFisc.Open();
    }
    if (resposta == "Cancelar")
        return false;
    // the module's progress window, modal while the page is read and the records go; the server's weekly
    // check runs unseen
    const QString busca = QStringLiteral("Aguarde. Buscando informações na Web... ");
    std::optional<AndamentoProgresso> andamento;
    if (bMostrarSplash)
        andamento.emplace(0, busca);
    // With no progress window there is nothing to interrupt, and this stays false.
    const auto parado = [&] { return andamento && andamento->Interrompido(); };
    const auto naoAlterada = [&] {
        // The window closes before the message opens; the other exits below keep the same order.
        andamento.reset();
        MostraAviso(QStringLiteral("Carga interrompida pelo usuário. A tabela não foi alterada."));
        return false;
    };
    // An installed source wins; the panel is built on the first load that finds none and kept for
    // the later ones.
    if (!fonteTabelasWeb_)
        fonteTabelasWeb_ = std::make_unique<FonteTabelasWebPainel>();
    FonteTabelasWeb& fonte = *fonteTabelasWeb_;
    QString texto;
    if (fonte.Configurada()) {
        texto = fonte.Ler(sTipo);
        if (andamento)
            andamento->Texto(busca);
        const int intervalo = os::ReadSetting("Fiscal/IntervaloCargaTabelasMs", 2000).toInt();
        // A complete first read skips the loop. A stop is checked before each wait, not during it.
        for (int leitura = 0; !TemFim(texto) && leitura < leiturasExtras; ++leitura) {
            if (parado())
                return naoAlterada();
            Espera(intervalo);
            texto = fonte.Ler(sTipo);
            if (andamento)
                andamento->Texto(busca);
        }
    }
    // the page read, nothing written yet: a stop here leaves the kind's list as it was
    if (parado())
        return naoAlterada();
    // Reached with no address set, after repeated network failures, or when the page never
    // completed. This warning is shown whatever bMostrarAviso says.
    if (!TemFim(texto)) {
        andamento.reset();
        MostraAviso(QStringLiteral("Não foi possível se conectar no servidor.") + "\r" +
                    QStringLiteral("Tente novamente após alguns minutos."));
        return false;
    }
    const std::vector<QStringList> registros = Registros(texto);
    if (registros.empty()) {
        t(QStringLiteral("Não fez nada, pois não achou retorno do SITE"));
        andamento.reset();
        if (bMostrarAviso)
            MostraAviso(QStringLiteral("Nenhum registro foi retornado pelo servidor."));
        return false;
    }
    try {
        SubstituiTabelaWeb(sTipo, registros);
        resultado = true;
    } catch (const std::exception& e) {
        // The result stays false, so the registers are not fed from records the list did not take.
        TratarExcecaoBanco(rotinaCarga, e, sTipo);
    }
    int registrados = 0;
    bool interrompida = false;
    if (resultado) {
        // the records feed the registers under a bar of their own in the same window; each record is whole,
        // and one not reached is fed by the next load, which registers only what is missing
        const int ultimo = static_cast<int>(registros.size()) - 1;
        std::optional<AndamentoProgresso> fase;
        if (andamento)
            fase.emplace(ultimo + 1, QString());
        for (int i = 0; i <= ultimo; ++i) {
            if (fase && fase->Interrompido()) {
                interrompida = true;
                break;
            }
            const QStringList& campos = registros[static_cast<size_t>(i)];
            if (fase)
                fase->Passo("Aguarde. Atualizando " + QString::number(i) + " de " + QString::number(ultimo) +
                            " Registros... ");
            try {
                RegistraTabelaWeb(sTipo, resposta, campos);
            } catch (const std::exception& e) {
                // A record that fails is shown with its key fields and the loop goes on, so one
                // bad line does not hold back the rest.
                MostraAviso("PK:" + Campo(campos, 1) + "\r" + "Código:" + Campo(campos, 3) + "\r" + "Descrição:" +
                            Campo(campos, 6) + "\r" + TratarExcecao(e));
            }
            ++registrados;
        }
        // Runs after a stop too, so the records fed up to that point are confirmed.
        dm_.ConfirmaRetendo();
    }
    andamento.reset();
    if (interrompida)
        MostraAviso(QString("Carga interrompida pelo usuário: %1 de %2 registros atualizados.\rA tabela foi "
                            "carregada inteira; os demais registros serão atualizados na próxima carga.")
                        .arg(registrados)
                        .arg(registros.size()));
    else if (bMostrarAviso && resultado)
        MostraAviso(QStringLiteral("Operação efetuada com sucessso."));
    return resultado;
}
