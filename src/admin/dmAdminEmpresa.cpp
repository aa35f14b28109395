// The company record quEmpresa: which branch row the session opens (point-of-sale station file, the
// company of the command line, the branch question, the F permission rows), what the opening sets up
// (session folders, the branch's processing company), the branch question for the sibling packages, the
// logged-in user's row, and the company subsystem's after-connect steps.
#include "admin/dmAdmin.h"
#include "admin/uPermissaoMenu.h"
#include "admin/uPermissoes.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "platform/db/Errors.h"
#include "schema/upgrade/Atualizacao.h"
#include "core/uSQL.h"
#include "platform/os/Station.h"
#include "prompts/uPergunta.h"
#include "shared/uGlobal.h"
#include <QFile>
#include <QFileInfo>
#include <exception>
#include <memory>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringLiteral>

namespace {

// Both the registration below and dmAdmin() use this key, so the two must agree. It is defined
// above parteRegistrada because statics of one source file are initialised in the order they are
// written.
const QString nomeParte = QStringLiteral("admin");
constexpr qint64 isc_dsql_field_err = 335544578;   // column unknown
const QString quebra = QStringLiteral("\n");

// The value itself carries nothing: initialising it runs the lambda at program start, which
// registers the factory of TdmAdmin and its after-connect steps before any data module asks for
// them.
const bool parteRegistrada = [] {
    RegistrarParteDataModule(nomeParte, [](TdmGlobal& dm) { return std::make_unique<TdmAdmin>(dm); });
    RegistrarEtapasAdmin();
    return true;
}();

// Shows why the session cannot go on and ends the program (tests get the abort that follows).
[[noreturn]] void Encerra(const QString& mensagem)
{
    MostraAviso(mensagem);
    // EncerrarPrograma may come back, so the throw below is what keeps the noreturn promise:
    // callers such as EscolheFilial go on without a return after Encerra and rely on it.
    EncerrarPrograma(SaidaFilial);
    throw db::EAbort();
}

QString RecusaFilial(const QString& codigo)
{
    return QStringLiteral("Usuário sem permissão de acesso na filial ") + codigo + "." + quebra +
           QStringLiteral("Sistema será encerrado.");
}

// A query of the session on the main transaction, traced like the data module's own.
std::unique_ptr<db::Query> ConsultaEmpresa(TdmGlobal& dm, const QString& nome, const QString& sql)
{
    auto q = std::make_unique<db::Query>(&dm.Database1, &dm.IBTransaction1, nome);
    dm.LigarTrace(*q);
    q->SetSQLText(sql);
    return q;
}

// codigo is held trimmed because it is joined to "FILIAL" to find permission rows and offered as
// an answer; nome is kept as stored and only displayed.
struct Filial {
    QString codigo, nome;
};

// The EA rows in code order, and whether any asks for the branch question. A database without the
// option column has the question off.
QList<Filial> LerFiliais(TdmGlobal& dm, bool& pedirFilial)
{
    // the columns the choice reads only: every column of the company record costs the start more than the rest
    auto q = ConsultaEmpresa(dm, "quFiliais", "select CODIGO, NOME, UGPEDIRFILIAL from EA order by CODIGO");
    try {
        // Preparing apart from opening brings up the unknown-column error here, where the shorter
        // statement can take over. Any other database error is passed on.
        q->Prepare();
    } catch (const db::EIBError& e) {
        if (!e.HasCode(isc_dsql_field_err))
            throw;
        q->SetSQLText("select CODIGO, NOME from EA order by CODIGO");
    }
    q->Open();
    QList<Filial> filiais;
    pedirFilial = false;
    // Null after the shorter statement, because that one has no such column; the test in the loop
    // then leaves pedirFilial false.
    const db::Field* pedir = q->FindField("UGPEDIRFILIAL");
    for (; !q->Eof(); q->Next()) {
        filiais.append({q->FieldByName("CODIGO").AsString().trimmed(), q->FieldByName("NOME").AsString()});
        // One row with "S" is enough to turn the question on for the whole session, whichever
        // branch holds it.
        pedirFilial = pedirFilial || (pedir && pedir->AsString() == "S");
    }
    q->Close();
    return filiais;
}

// The F rows of the user for a branch with the given permission ("S" offers it, "N" refuses it).
int LinhasFilial(TdmGlobal& dm, const QString& usuario, const QString& codigo, const QString& permissao)
{
    // The coalesce calls make a null user or permission count as an empty string. For branch "01"
    // the object looked up is "FILIAL01". The caller picks the meaning of a missing row: asking
    // for "S" refuses the branch without one, asking for "N" allows it.
    auto q = ConsultaEmpresa(dm, "quPermissaoFilial",
                      "select count(*) from AUGC71PE where coalesce(PEUSUARIO, '') = :USUARIO"
                      " and PENOMEOBJETO = :OBJETO and coalesce(PEPERMISSAO, '') = :PERMISSAO");
    q->ParamByName("USUARIO").SetAsString(usuario);
    q->ParamByName("OBJETO").SetAsString("FILIAL" + codigo);
    q->ParamByName("PERMISSAO").SetAsString(permissao);
    q->Open();
    const int n = q->Fields(0).AsInteger();
    q->Close();
    return n;
}

// "FILIAL" of section "CONFIG" of the point-of-sale front end's station file ("00" when absent).
QString FilialPDV()
{
    const QString arquivo = ArquivoPrograma("PDVCONFIG.ini");
    // A missing file is not an error here, but the "00" returned is refused by
    // quEmpresaBeforeOpen, which wants a number above zero. A file that exists and can't be read
    // throws instead.
    if (!QFileInfo::exists(arquivo))
        return QStringLiteral("00");
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw db::EDatabaseError(QStringLiteral("Não foi possível ler o arquivo ") + arquivo + ": " + f.errorString());
    QString secao;
    // A small INI reader: the first matching key wins, and keys before any section header are
    // skipped because secao is still empty. With "[CONFIG]" followed by "Filial = 02" it returns
    // "02". Trimming also drops the carriage return of Windows line ends.
    for (QString linha : QString::fromLatin1(f.readAll()).split('\n')) {
        linha = linha.trimmed();
        if (linha.startsWith('[') && linha.endsWith(']')) {
            secao = linha.mid(1, linha.size() - 2).trimmed();
            continue;
        }
        const int igual = linha.indexOf('=');
        // igual > 0 skips lines without "=" as well as lines with nothing before it. Only the
        // first "=" splits the line, so the value may hold others.
        if (igual > 0 && secao.compare("CONFIG", Qt::CaseInsensitive) == 0 &&
            linha.left(igual).trimmed().compare("FILIAL", Qt::CaseInsensitive) == 0)
            return linha.mid(igual + 1).trimmed();
    }
    return QStringLiteral("00");
}

// Replaces the whole statement of the query, so it has to run before the open; quEmpresaBeforeOpen
// is the moment for that.
void SelecionaCodigo(db::Query& q, const QString& codigo)
{
    q.SetSQLText("select * from EA where CODIGO = :CODIGO");
    q.ParamByName("CODIGO").SetAsString(codigo);
}

// A folder read from a row: the station's separator, otherwise as stored.
QString Pasta(QString caminho) { return caminho.replace('\\', '/'); }
QString ComBarra(const QString& caminho) { return caminho.endsWith('/') ? caminho : caminho + '/'; }

} // namespace

// Null while there is no data module; callers test the result before using it.
TdmAdmin* dmAdmin() { return dmGlobal ? dmGlobal->ParteDe<TdmAdmin>(nomeParte) : nullptr; }

// The handlers capture this while the datasets belong to dm_, so an event fired after this part is
// gone would call into a destroyed object. A handler added in DataModuleCreate needs its reset
// here too.
TdmAdmin::~TdmAdmin()
{
    for (db::Query* q : {&dm_.quEmpresa, &dm_.quEmpProc}) {
        q->BeforeOpen = q->AfterOpen = nullptr;
        q->OnNewRecord = q->BeforePost = q->AfterPost = q->BeforeDelete = q->AfterDelete = nullptr;
    }
    dm_.quEmpresa.AfterCancel = nullptr;
    dm_.quEmpresa.UpdateObject = nullptr;
    dm_.quEmpProc.UpdateObject = nullptr;
    dm_.QuHabFilial.BeforePost = dm_.QuHabFilial.AfterOpen = nullptr;
    dm_.QuHabFilial.OnPostError = nullptr;
}

// Ties the record to this class: opening quEmpresa first runs the branch choice, which may rewrite
// the statement, and then the set-up that reads the row obtained.
void TdmAdmin::DataModuleCreate(TdmGlobal& dm)
{
    dm.quEmpresa.BeforeOpen = [this](db::DataSet& ds) { quEmpresaBeforeOpen(ds); };
    dm.quEmpresa.AfterOpen = [this](db::DataSet& ds) { quEmpresaAfterOpen(ds); };
    dm.quEmpresa.BeforePost = [this](db::DataSet& ds) { quEmpresaBeforePost(ds); };
    dm.quEmpresa.AfterPost = [this](db::DataSet& ds) { quEmpresaAfterPost(ds); };
    dm.quEmpresa.AfterCancel = [this](db::DataSet& ds) { quEmpresaAfterCancel(ds); };
    PreparaEmpProc(dm);
    PreparaHabFilial(dm);
}

// ---------------------------------------------------------------- branch choice

void TdmAdmin::quEmpresaBeforeOpen(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quEmpresaBeforeOpen]");
    auto& q = static_cast<db::Query&>(ds);
    try {
        if (os::RunningAs("NFCE")) {
            QString filial;
            try {
                filial = FilialPDV();
            } catch (const std::exception& e) {
                Encerra(QStringLiteral("Falha ao carregar configuração da filial do PDV.") + quebra + TratarExcecao(e));
            }
            bool numero = false;
            // Text that isn't a number converts to 0 and is refused like "00". The string itself
            // goes to the statement, so "01" keeps its leading zero.
            if (filial.isEmpty() || filial.toInt(&numero) <= 0 || !numero)
                Encerra(QStringLiteral("Filial do PDV não foi informado.") + quebra +
                        QStringLiteral("Sistema será encerrado."));
            SelecionaCodigo(q, filial);
        } else {
            EscolheFilial(q);
        }
    } catch (const std::exception& e) {
        // Encerra throws from inside this try. An exception that OperacaoAbortada accepts goes on
        // as it is, so the user doesn't get a second closing message.
        if (OperacaoAbortada(e))
            throw;
        // a choice that failed never opens a branch the user was not allowed: the session ends
        TratarExcecaoBanco("quEmpresaBeforeOpen", e);
        Encerra(QStringLiteral("Falha ao escolher a filial do login.") + quebra + TraduzirExcecao(e) + quebra +
                QStringLiteral("Sistema será encerrado."));
    }
    // Logged after the choice so that the text and parameters are those about to be opened; a
    // session being ended never gets here.
    Log("[" + q.Name + "Open]", GetSQLtextComParametros(q, true));
}

void TdmAdmin::EscolheFilial(db::Query& q)
{
    bool pedirFilial = false;
    const QList<Filial> filiais = LerFiliais(dm_, pedirFilial);
    // without the question the statement stays: every row at first, the branch once chosen afterwards
    if (!pedirFilial)
        return;
    // The permission rows are looked up by this name, both for the single branch and for the list.
    const QString usuario = IbUserName;
    if (filiais.size() < 2) {
        if (os::RunningAs("DRAVEPREVIEW") && usuario == "MORAGENT")
            return;
        // value(0) gives a default Filial when EA has no rows, so codigo is then empty instead of
        // an access out of range.
        const QString codigo = filiais.value(0).codigo;
        // With a single branch only an explicit "N" row refuses the user; having no row at all is
        // accepted. With several branches the rule turns round and an "S" row is required.
        if (LinhasFilial(dm_, usuario, codigo, "N") > 0)
            Encerra(RecusaFilial(codigo));
        return;
    }
    const bool mestre = UsuarioMestre();
    // mestre is tested first, so a master user is offered every branch without a query for each
    // one.
    auto permitida = [&](const QString& codigo) { return mestre || LinhasFilial(dm_, usuario, codigo, "S") > 0; };
    QString linhas;
    QStringList botoes;
    for (const Filial& f : filiais) {
        const bool oferecida = permitida(f.codigo);
        // A refused branch keeps its place as an empty string, so botoes has one entry per row of
        // EA while linhas shows only the offered ones. With 01 and 03 allowed and 02 refused,
        // botoes is "01", "", "03".
        botoes << (oferecida ? f.codigo : QString());
        if (oferecida)
            linhas += f.codigo + ") " + f.nome + quebra;
    }
    // Used as it stands when running as MORAGENT; in other programs one of the two branches below
    // replaces it.
    QString resposta = QStringLiteral("01");
    if (!os::RunningAs("MORAGENT")) {
        if (!sECFAtivaEmpresa.trimmed().isEmpty()) {
            // A company given beforehand skips the question but not the permission: without an "S"
            // row, and without being master, the session ends.
            resposta = sECFAtivaEmpresa.trimmed();
            if (!permitida(resposta))
                Encerra(RecusaFilial(resposta));
        } else {
            resposta = SelecionaPergunta(QStringLiteral("Deseja ativar qual empresa no Morvanto 3?") + quebra + linhas,
                                         botoes);
        }
    }
    // Without this stop the statement would look for an empty code and open no row.
    if (resposta.isEmpty())
        Encerra(QStringLiteral("Filial do login não foi informada.") + quebra +
                QStringLiteral("  *Sistema será encerrado."));
    SelecionaCodigo(q, resposta);
}

// ---------------------------------------------------------------- opening set-up

void TdmAdmin::quEmpresaAfterOpen(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quEmpresaAfterOpen]");
    LigarRegrasEmpresa(ds);
    const db::Field* campoCodigo = ds.FindField("CODIGO");
    // No row, no CODIGO column and a blank code all come down to an empty string, which ends the
    // session. When the question is off the statement may bring several rows, and the current one
    // after opening decides the folders.
    const QString filial = ds.IsEmpty() || !campoCodigo ? QString() : campoCodigo->AsString().trimmed();
    if (filial.isEmpty())
        Encerra(QStringLiteral("Usuario sem permissão para conexão nas filiais do sistema. ") + quebra +
                QStringLiteral("* Causa possível:") + quebra +
                QStringLiteral("- Usuário não configurado nas filiais de logon."));

    // the folders of the subject's F row for this branch; a failed lookup leaves the defaults
    QString morRel, acinf, configuracao;
    try {
        auto q = ConsultaEmpresa(dm_, "quCaminhosFilial",
                          "select first 1 PECAMINHOMORREL, PECAMINHOACINF, PECAMINHOCONFIGURACAO from AUGC71PE"
                          " where PEUSUARIO = :SUJEITO and PEID = 'F' and PENOMEOBJETO containing :OBJETO"
                          " order by PECODIGO");
        // "containing" ignores case in Firebird, so "Filial01" finds the rows that LinhasFilial
        // addresses as "FILIAL01". Among several matches the lowest PECODIGO is taken.
        q->ParamByName("SUJEITO").SetAsString(SujeitoPermissaoFilial());
        q->ParamByName("OBJETO").SetAsString("Filial" + filial);
        q->Open();
        if (!q->IsEmpty()) {
            morRel = Pasta(q->Fields(0).AsString());
            acinf = Pasta(q->Fields(1).AsString());
            configuracao = Pasta(q->Fields(2).AsString());
        }
        q->Close();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("quEmpresaAfterOpen", e, "Caminhos da filial");
    }
    // Only the default folder is created here; a stored one is taken as it is. The names are
    // joined without a separator, so sCaminhoSistema has to end in "/".
    if (morRel.trimmed().isEmpty()) {
        morRel = sCaminhoSistema + "MorRel/";
        CreatePath(morRel);
    }
    sCaminhoMorRel = morRel;
    if (acinf.trimmed().isEmpty()) {
        acinf = sCaminhoSistema;
        CreatePath(acinf);
    }
    sCaminhoAcinf = ComBarra(acinf);
    sCaminhoConfiguracao = configuracao;

    const QString drvDev = Pasta(dm_.ParamEmpresa("DRVDEVCAMINHO"));
    const bool temDrvDev = !drvDev.trimmed().isEmpty();
    const QString draveControl = dm_.ParamEmpresa("DRAVECONTROL");
    const QString alteraColuna = dm_.ParamEmpresa("UGALTERACOLUNA");
    const bool temConfiguracao = !sCaminhoConfiguracao.isEmpty();
    // First choice is DRVDEVCAMINHO, then the configuration folder of the F row, then the system
    // folder. The next two paths follow the same order but add conditions on their own parameters.
    sCaminhoDrvDev = temDrvDev ? drvDev : temConfiguracao ? sCaminhoConfiguracao : sCaminhoSistema;
    // With drvDev "/d/" and configuration "/c/", a draveControl of "P" gives "/d/", "C" or "S"
    // gives "/c/", and other values give the system folder. Without drvDev, "P" also falls to
    // "/c/".
    sCaminhoDrvCtr = temDrvDev && draveControl == "P" ? drvDev
                     : temConfiguracao && QStringList{"P", "C", "S"}.contains(draveControl) ? sCaminhoConfiguracao
                                                                                             : sCaminhoSistema;
    // Here the parameter guards only the first choice: "P" or "R" takes drvDev, while other values
    // still use the configuration folder when there is one.
    sCaminhoDbgd = temDrvDev && (alteraColuna == "P" || alteraColuna == "R") ? drvDev
                   : temConfiguracao                                        ? sCaminhoConfiguracao
                                                                            : sCaminhoSistema;
    const QString boleto = Pasta(dm_.ParamEmpresa("UGCAMINHOBOLETO"));
    sCaminhoBoleto = boleto.isEmpty() ? sCaminhoSistema + "Boletos/" : boleto;
    t("Filial: " + filial + "; MorRel: " + sCaminhoMorRel + "; Acinf: " + sCaminhoAcinf);

    // This needs filial, so it happens during the opening of quEmpresa; the AbrirEmpresa step
    // tests the same parameter and leaves the choice made here alone.
    if (dm_.ParamEmpresa("UGEMPATIVALOCAL") == "P")
        AbreEmpresaProcessadaFilial(filial);
}

void TdmAdmin::AbreEmpresaProcessadaFilial(const QString& filial)
{
    QString codigo, instrucao;
    try {
        auto q = ConsultaEmpresa(dm_, "quEmpProcFilial", "select max(PACODIGO) from AUGC01PA where PAEMPLOCAL = :FILIAL");
        q->ParamByName("FILIAL").SetAsString(filial);
        // Taken before the open so that both the error report and the notice below can show the
        // statement with its values.
        instrucao = GetSQLtextComParametros(*q, true);
        q->Open();
        // max() returns one row even when nothing matches, so the field can be read without an Eof
        // test; a null result ends up as the empty codigo handled below.
        codigo = q->Fields(0).AsString().trimmed();
        q->Close();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("quEmpresaAfterOpen", e, instrucao);
    }
    if (codigo.isEmpty())
        MostraAviso(instrucao + quebra +
                    QStringLiteral("O parâmetro (UGEMPATIVALOCAL) de empresa processada por filial está ligado mas não existe empresa ativada na contabilidade."));
    db::Query& proc = dm_.quEmpProc;
    // Closed even when no company was found, so rows of an earlier one don't stay behind and
    // aberta below comes out false.
    proc.Close();
    if (!codigo.isEmpty()) {
        proc.SetSQLText("select * from AUGC01PA where PACODIGO = :PACODIGO");
        proc.ParamByName("PACODIGO").SetAsInteger(codigo.toInt());
        // The flag is down only for this open. It goes up again on both paths, and in the handler
        // before the error is reported, so it is restored even if the reporting throws.
        bRegraAberturaEmpProc = false;
        try {
            proc.Open();
        } catch (const std::exception& e) {
            bRegraAberturaEmpProc = true;
            TratarExcecaoBanco("quEmpresaAfterOpen", e, "Empresa processada da filial");
        }
        bRegraAberturaEmpProc = true;
    }
    const bool aberta = proc.Active() && !proc.IsEmpty();
    // An empty code is written when nothing was opened, so the active company recorded never
    // differs from what quEmpProc holds.
    GravaEmpresaProcessadaAtiva(aberta ? proc.FieldByName("PACODIGO").AsString() : QString());
}

// ---------------------------------------------------------------- services of the record

QString TdmAdmin::SelecionaFilial(const QString& mensagem, const QString& condicao)
{
    TraceScope t("[TdmGlobal.SelecionaFilial]");
    // the condition comes from another package and is written into the statement: only comparisons of
    // the company record's columns may be in it
    if (!CondicaoSomenteColunas(condicao, dm_.ColunasDasTabelas({{"EA", "EA"}}, true))) {
        Log("[TdmGlobal.SelecionaFilial]", "Condição recusada: " + condicao);
        ::MostraAviso(QStringLiteral("A condição da escolha de filial não é válida: use apenas comparações "
                                     "das colunas do cadastro da empresa."));
        return {};
    }
    auto q = ConsultaEmpresa(dm_, "quSelecionaFilial", "select CODIGO, NOME from EA where 1 = 1 " + condicao + " order by CODIGO");
    q->Open();
    // All rows are read before the loop, which opens another query on the same transaction for
    // each of them.
    q->FetchAll();
    QStringList botoes;
    QString linhas;
    for (; !q->Eof(); q->Next()) {
        const QString codigo = q->FieldByName("CODIGO").AsString().trimmed();
        auto confere = ConsultaEmpresa(dm_, "quConfereFilial",
                                "select count(*) from EA where CODIGO = :CODIGO " + condicao);
        confere->ParamByName("CODIGO").SetAsString(codigo);
        confere->Open();
        const bool atende = confere->Fields(0).AsInteger() > 0;
        confere->Close();
        // As in EscolheFilial, a row that doesn't qualify leaves an empty entry, so positions
        // still follow the rows.
        botoes << (atende ? codigo : QString());
        if (atende)
            linhas += codigo + ") " + q->FieldByName("NOME").AsString() + quebra;
    }
    q->Close();
    return SelecionaPergunta(mensagem + quebra + linhas, botoes);
}

void TdmAdmin::AbreUsuarioLogado()
{
    TraceScope t("[TdmGlobal.AbreUsuarioLogado]");
    db::Query& q = dm_.QuUsuario;
    try {
        q.Close();
        // The server resolves current_user from the connection itself, so the row is that of the
        // account really connected and not of a name held by the program.
        q.SetSQLText("select * from AUGC01USER where USERNOME = current_user");
        q.Open();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("AbreUsuarioLogado", e);
    }
}

QString SelecionaFilial(const QString& mensagem, const QString& condicao)
{
    // Without the admin part the answer is empty, the same result as for a refused condition, so
    // callers have to handle an empty code.
    TdmAdmin* parte = dmAdmin();
    return parte ? parte->SelecionaFilial(mensagem, condicao) : QString();
}

// ---------------------------------------------------------------- after-connect steps

void RegistrarEtapasAdmin()
{
    // quEmpProc opens on the active processing company of the mode (per branch, the opening of quEmpresa
    // already chose it)
    RegistrarEtapaConexao(EtapaConexao::AbrirEmpresa, [](TdmGlobal& dm) {
        TraceScope t("[TdmGlobal.AbrirEmpresaProcessada]");
        if (dm.ParamEmpresa("UGEMPATIVALOCAL") == "P")
            return;
        try {
            dm.quEmpProc.Close();
            dm.quEmpProc.SetSQLText("select * from AUGC01PA where paEmpresaAtiva = 'S'");
            dm.quEmpProc.Open();
        } catch (const std::exception& e) {
            TratarExcecaoBanco("AbrirEmpresaProcessada", e);
        }
    });
    RegistrarEtapaConexao(EtapaConexao::Permissoes, [](TdmGlobal&) { AplicarPermissoesConexao(); });
    RegistrarEtapaConexao(EtapaConexao::AbreUsuarioLogado, [](TdmGlobal&) {
        // The part is looked up when the step runs, not when it is registered, because
        // registration happens at program start, before a data module exists.
        if (TdmAdmin* parte = dmAdmin())
            parte->AbreUsuarioLogado();
    });
}

void ExecutarPassoAtualizacao(const QString& passo)
{
    // Without a data module there is no connection to work on, and the step is skipped silently.
    if (!dmGlobal)
        return;
    schema::Esquema e(schema::ContextoDmGlobal(*dmGlobal));
    try {
        schema::RegistroPassos::Instancia().ExecutarDatado(e, passo);
        // Reached only when the step finished without an exception. The retaining commit makes its
        // work permanent while keeping the transaction context, so open queries stay usable.
        e.CommitRetaining();
    } catch (const db::EAbort&) {
        // Has to come before the general handler, which would otherwise turn an abort into an
        // error message. Other failures are reported there and not passed on, so the caller can't
        // tell from a normal return that the step succeeded.
        throw;
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco("TfmAtualizacao." + passo, &ex);
        e.MostraAviso(e.TratarExcecao(ex));
    }
}
