// Posting the company record: the rules that run when some parameters change, the checks before the post
// (stock by location, update repository, bank-slip folder, service operation) and what follows it (commit,
// audit row, the database objects some parameters need, one reason per changed field).
#include "admin/dmAdmin.h"
#include "admin/uEmpresaParametros.h"
#include "core/uJanelasModulo.h"
#include "admin/uServicosEmpresa.h"
#include "admin/uUsuario.h"
#include "core/uDataMod.h"
#include "core/uDrvDev.h"
#include "core/uSessao.h"
#include "platform/db/DataSet.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"
#include "schema/catalogue/cartoes.h"
#include "schema/catalogue/custo_venda.h"
#include "schema/catalogue/estoque_local.h"
#include "schema/catalogue/pontuacao.h"
#include "schema/upgrade/Atualizacao.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTime>
#include <QVariant>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <QList>
#include <QMetaType>

// Carries a change of the company record from the edited field to the committed row.
// LigarRegrasEmpresa binds the change rules and builds the update statement from the dataset's own
// fields. quEmpresaBeforePost then runs the checks, notes in ds.Tag the trigger work agreed to and
// collects the changed fields in alteracoesEmpresa_. quEmpresaAfterPost commits, uses up both,
// creates the database objects that parameters call for and writes one audit row per collected
// change; a cancel drops both. Most steps reach the database through dmGlobal, which must exist by
// then.
TServicosEmpresa& ServicosEmpresa()
{
    static TServicosEmpresa servicos;
    return servicos;
}

namespace {

const QString aspas = QStringLiteral("\"");
const QString legendaPosicao = QStringLiteral("Salvar Posição de Estoque dos Locais");
// Unattended runs have no one to give a reason; each change still gets its row.
const QString motivoAutomatico =
    QStringLiteral("Alteração feita por rotina automática, sem usuário para informar o motivo.");

// Travels in ds.Tag from the check before the post to the work after it; zero means nothing is
// pending.
enum AcaoEstoqueLocal { Nenhuma = 0, Instalar = 1, Remover = 2 };

// Each call makes a new object over the session's data module, so dmGlobal must already be set.
schema::Esquema EsquemaSessao() { return schema::Esquema(schema::ContextoDmGlobal(*dmGlobal)); }

// Gives the form in which old and new values are compared and written to the audit. Null and empty
// text both come out empty, so a caller that must tell them apart has to test for null itself.
QString TextoValor(const QVariant& v)
{
    if (db::IsNullValue(v))
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString("dd/MM/yyyy");
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString("dd/MM/yyyy hh:mm:ss");
    // Fifteen significant digits hide binary rounding: 0.30000000000000004 becomes 0.3 and does
    // not count as a change from 0.3.
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

// ---------------------------------------------------------------- change rules

void MudouItensNF(db::Field&) { MostraAviso("Para aplicar essas alterações será necessário reiniciar o sistema."); }

// Runs at each change of the field, whatever the new value, so the existence test keeps a second
// change from creating the generator again.
void MudouUsaGenerator(db::Field&)
{
    if (!ExisteGenerator("G_ACEC1101_CODIGO"))
        dmGlobal->ExecutaScriptSQL("CREATE GENERATOR G_ACEC1101_CODIGO;");
}

void MudouPelaOrigem(db::Field& f)
{
    if (f.AsString() != "S")
        return;
    MostraAviso("Para o funcionamento dessa opção é necessário estar ativado o parâmetro " + aspas +
                "Gera Fluxo de Caixa do Contas a Receber/Pagar pela Previsão" + aspas);
    // The callback is filled in from outside and may be unset; calling an empty std::function
    // would throw.
    if (ServicosEmpresa().EspecificarCXPrevisaoPorOrigem)
        ServicosEmpresa().EspecificarCXPrevisaoPorOrigem();
    else
        MostrarJanelaIndisponivel(QStringLiteral("Previsão de Caixa por Origem"));
}

void MudouDrvDev(db::Field& f)
{
    const QString caminho = f.AsString().replace('\\', '/');
    // A blank path falls back to the system folder, so the global does not end up blank through
    // this rule.
    sCaminhoDrvDev = caminho.trimmed().isEmpty() ? sCaminhoSistema : caminho;
}

void MudouRepouso(db::Field& f)
{
    if (f.AsString() == "U")
        SelecionaUsuarioPermissaoPreco();
}

void MudouOpcaoLogon(db::Field& f)
{
    if (f.AsString() == "U")
        MostraAviso("Aviso: Compatível somente com o modo SuperServer do FireBird V1.5.");
}

void MudouPesquisaLucro(db::Field& f)
{
    if (f.AsString() == "F")
        MostraAviso("Opção válida apenas para gravação de imagem fora do banco de dados. Ver parâmetro " + aspas +
                    "Gravar Foto do Produto no Banco de Dados" + aspas + ".");
}

// Any value other than "P" leads to the question, and any answer other than "Sim" leaves the
// database as it is; the field keeps its new value either way.
void MudouNumeroPedido(db::Field& f)
{
    if (f.AsString() == "P")
        return;
    const QString resposta = MostraPergunta("Verifique se a atualização foi executada " + aspas +
                                                "19 de Outubro de 2012 - Aumentar tamanho do Número do Pedido" +
                                                aspas + ".Deseja efetuar a atualização agora?",
                                            {"Não", "Sim"});
    if (resposta != "Sim")
        return;
    schema::Esquema e = EsquemaSessao();
    // The dated step is looked up by name first, because it is run from a registry that may not
    // hold it.
    if (!schema::RegistroPassos::Instancia().TemDatado("AumentarTamanhoCampoAvec8501"))
        MostrarJanelaIndisponivel(QStringLiteral("Aumentar tamanho do Número do Pedido"));
    else
        schema::RegistroPassos::Instancia().ExecutarDatado(e, "AumentarTamanhoCampoAvec8501", true);
}

// The branch code becomes part of an identifier: only one or two letters or digits go into it.
void MudouNumeroGenerator(db::Field& f)
{
    // Upper case matters because the generator name is quoted below, and quoted names are
    // case-sensitive in Firebird: "a1" and "A1" would be two generators.
    const QString filial = f.Owner().FieldByName("CODIGO").AsString().trimmed().toUpper();
    static const QRegularExpression codigoValido(QStringLiteral("^[A-Z0-9]{1,2}$"));
    if (!codigoValido.match(filial).hasMatch()) {
        MostraAviso("Código de filial inválido para o gerador do número do documento.");
        return;
    }
    // Reads the highest document number of this branch in the series containing E; with no
    // documents coalesce gives 0 instead of null.
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quNumeroDocumento");
    q.SetSQLText("select coalesce(max(DOCUMENTO), 0) from ACEM1401"
                 " where SERIE_DOC containing 'E' and LOCAL_DOC = :FILIAL");
    q.ParamByName("FILIAL").SetAsString(filial);
    q.Open();
    const int numero = q.Fields(0).AsInteger();
    q.Close();
    const QString nome = "GEN_MEDOCUMENTO_" + filial;
    if (!ExisteGenerator(nome))
        dmGlobal->ExecutaScriptSQL("CREATE GENERATOR \"" + nome + "\";");
    // Set even when the generator already existed, so it is brought in line with the table. With a
    // highest document of 120 it is set to 120, and the next step of one gives 121.
    dmGlobal->ExecutaScriptSQL("SET GENERATOR \"" + nome + "\" TO " + QString::number(numero) + ";");
    dmGlobal->IBTransaction1.CommitRetaining();   // the generator is there for every station at once
}

// Keeps the dependent parameters in step within the same row. Because PRSALVARPOSICAO changes
// here, VerificaPosicaoEstoque later sees that change at the post and asks about the triggers.
// Values other than "S" and "N" touch nothing.
void MudouLocalEstoque(db::Field& f)
{
    db::DataSet& ds = f.Owner();
    if (f.AsString() == "S") {
        ds.FieldByName("PRSALVARPOSICAO").SetAsString("S");
    } else if (f.AsString() == "N") {
        ds.FieldByName("PRSALVARPOSICAO").SetAsString("N");
        ds.FieldByName("PRAVISALOCAL").SetAsString("N");
    }
}

// Pairs a column with the function run when its value changes; the function gets the field itself
// and can reach the rest of the row through Owner().
struct RegraMudanca {
    const char* campo;
    void (*regra)(db::Field&);
};
// The order has no effect. LigarRegrasEmpresa skips a column the dataset lacks, so a misspelt name
// here would go unnoticed.
const RegraMudanca regrasMudanca[] = {
    {"I_ITENS_NF", MudouItensNF},       {"PRUSAGENERATOR", MudouUsaGenerator},
    {"CXPELAORIGEM", MudouPelaOrigem},  {"DRVDEVCAMINHO", MudouDrvDev},
    {"REPOUSO", MudouRepouso},          {"OPCAOLOGON", MudouOpcaoLogon},
    {"PRPESQUISALUCRO", MudouPesquisaLucro}, {"PVNUMERO", MudouNumeroPedido},
    {"UGNFNUMEROGENERATOR", MudouNumeroGenerator}, {"LOCALESTOQUE", MudouLocalEstoque},
};

// ---------------------------------------------------------------- checks before the post

// A file of the program folder's kind: its name without extension, compared without regard to case.
bool ExistePrograma(const QString& pasta, const QString& prefixo, const QString& programa)
{
    // An empty path would make QDir look in the current folder.
    const QDir dir(pasta.isEmpty() ? QStringLiteral("/") : pasta);
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files)) {
        QString nome = fi.fileName();
        // Only the last extension is cut, so "Sistema.exe" is compared as "Sistema"; a name whose
        // only dot comes first is kept whole.
        const int ponto = nome.lastIndexOf('.');
        if (ponto > 0)
            nome = nome.left(ponto);
        if (nome.compare(prefixo + programa, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The value followed directly by each program's name: a folder without its final separator finds nothing.
bool RepositorioCompleto(const QString& valor)
{
    // Splits at the last separator. "//srv/app/" gives the folder "//srv/app/" and no prefix,
    // while "//srv/app" gives the folder "//srv/" and the prefix "app", so the search is for
    // "appSISTEMA".
    const QString caminho = QString(valor).replace('\\', '/');
    const int barra = caminho.lastIndexOf('/');
    const QString pasta = barra >= 0 ? caminho.left(barra + 1) : QString();
    const QString prefixo = caminho.mid(barra + 1);
    // A value with no separator leaves pasta empty and fails here.
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir())
        return false;
    for (const char* programa : {"SISTEMA", "libMor3Ug70", "AtuMor3"})
        if (!ExistePrograma(pasta, prefixo, QString::fromLatin1(programa)))
            return false;
    return true;
}

// Only a clean switch between "S" and "N" asks about the triggers. An answer other than "Sim"
// schedules no work, yet the parameter's new value remains in the row.
void VerificaPosicaoEstoque(db::DataSet& ds)
{
    db::Field& f = ds.FieldByName("PRSALVARPOSICAO");
    const QVariant antigo = f.OldValue();
    // With no earlier value there is no switch to compare, so nothing is asked.
    if (db::IsNullValue(antigo))
        return;
    const QString era = antigo.toString(), agora = f.AsString();
    if (agora == "N" && era == "S") {
        if (MostraPergunta("Para desabilitar o parâmetro " + aspas + legendaPosicao + aspas +
                               " será necessário excluir as triggers vinculadas ao mesmo! Tem certeza de que deseja continuar?",
                           {"Sim", "Não"}) == "Sim")
            ds.Tag = Remover;
    } else if (agora == "S" && era == "N") {
        if (MostraPergunta("Para habilitar o parâmetro " + aspas + legendaPosicao + aspas +
                               " será necessário criar as triggers vinculadas ao mesmo! Deseja criar automaticamente?",
                           {"Sim", "Não"}) == "Sim")
            ds.Tag = Instalar;
    }
}

// An absent column or a blank value passes, as the repository is optional.
void VerificaRepositorio(db::DataSet& ds)
{
    db::Field* f = ds.FindField("UGREPOSITORIODADOS");
    if (!f || f->AsString().trimmed().isEmpty())
        return;
    const QString valor = f->AsString();
    if (!RepositorioCompleto(valor.trimmed()))
        MostraAviso("Não foi possível encontrado no repositório de dados(" + valor + ") um dos seguintes arquivos:\n"
                    "      Sistema.exe ou Mor3Ug70.bpl ou AtuMor3.exe\n"
                    "1)Você deve disponibilizar uma pasta compartilhada na rede, acessível por todos os usuários.\n"
                    "2)Nesta pasta deve ter a versão atualizada do sistema.\n"
                    "3)Configurá-la, como repositório de dados, no sistema.",
                    true);
    // The check used the trimmed path, so the same path is what gets stored; writing only on a
    // difference avoids a needless field change.
    if (valor != valor.trimmed())
        f->SetAsString(valor.trimmed());
}

void VerificaPastaBoleto(db::DataSet& ds)
{
    db::Field* f = ds.FindField("UGCAMINHOBOLETO");
    if (!f || f->AsString().trimmed().isEmpty())
        return;
    const QString valor = f->AsString();
    // Separators are converted for the test alone; the stored value keeps the ones typed.
    if (!QFileInfo(QString(valor.trimmed()).replace('\\', '/')).isDir())
        MostraAviso("Diretório " + aspas + valor + aspas + " para armazenar boletos não encontrado.", true);
    const QString limpo = valor.trimmed();
    // Ensures a final separator, so a file name can be appended directly: "C:/Boletos" is stored
    // as "C:/Boletos/".
    if (!limpo.endsWith('/') && !limpo.endsWith('\\'))
        f->SetAsString(limpo + "/");
}

// Accepts a blank code, since the operation is optional; a filled one must be found in AFVC0901.
void VerificaOperacaoServico(db::DataSet& ds)
{
    db::Field* f = ds.FindField("ATCODOPESERVICO");
    if (!f || f->AsString().trimmed().isEmpty())
        return;
    // the operations are numbered: a code typed with letters names none of them
    bool numero = false;
    // The whole text has to be a number: "12" is looked up, while "12A" leaves numero false and
    // skips the query.
    const qlonglong codigo = f->AsString().trimmed().toLongLong(&numero);
    bool existe = false;
    if (numero) {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quOperacaoServico");
        q.SetSQLText("select count(*) from AFVC0901 where COD_OP = :COD_OP");
        q.ParamByName("COD_OP").SetAsLargeInt(codigo);
        q.Open();
        existe = q.Fields(0).AsInteger() > 0;
        q.Close();
    }
    if (!existe)
        MostraAviso("Operação " + aspas + f->AsString() + aspas + " não encontrada.", true);
}

// ---------------------------------------------------------------- after the post

// The reason of one changed field; asked until it has at least 20 characters.
QString MotivoAlteracao(const QString& rotulo)
{
    // Must come before the loop, which would otherwise wait for an answer that no one can type.
    if (bDesligarMensagens)
        return motivoAutomatico;
    for (;;) {
        const std::optional<QString> motivo = ui::interaction().PromptText(
            "Alteração nos dados da empresa", "Qual o motivo da alteração do campo " + rotulo + "?");
        // Cancelling the prompt is treated like a blank answer and asks again, because the row is
        // already committed by now and its audit entry still needs a reason.
        if (!motivo || motivo->trimmed().isEmpty())
            continue;
        if (motivo->size() < 20) {
            MostraAviso("O motivo da alteração deve ter no mínimo 20 caracteres.");
            continue;
        }
        return *motivo;
    }
}

// Changes to these fields are left out of the collected list, so they bring neither a question nor
// an audit row.
bool SemMotivo(const QString& campo)
{
    return campo == "LOGO01" || campo == "LOGO02" || campo == "DRAVEDEVELOPER";
}

// Secrets reach the audit as empty values; SN is a password by its label.
bool ValorOculto(const QString& campo) { return empresa::CampoSigiloso(campo) || campo == "SN"; }

} // namespace

// The dataset must be open with its fields in place, since both the handlers and the SQL are made
// from them. The parameter texts are bound first and the change rules added after.
void TdmAdmin::LigarRegrasEmpresa(db::DataSet& ds)
{
    empresa::LigarTextosParametros(ds);
    for (const RegraMudanca& r : regrasMudanca) {
        db::Field* f = ds.FindField(r.campo);
        if (!f)
            continue;
        // The function pointer and the tag are captured by value, because the handler runs long
        // after the loop has ended.
        f->OnChange = [regra = r.regra, tag = QStringLiteral("TdmGlobal.quEmpresa%1Change").arg(r.campo)](
                          db::Field& campo) {
            TraceScope t(tag);
            regra(campo);
        };
    }
    QStringList atribuicoes;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const db::Field& f = ds.Fields(i);
        // Only real columns can be updated, so calculated and lookup fields stay out; CODIGO is
        // left out because it is the key in the where clause.
        if (f.Kind == db::FieldKind::fkData && f.FieldName != "CODIGO")
            atribuicoes << QStringLiteral("%1 = :%1").arg(f.FieldName);
    }
    // The OLD_ parameter stands for the key as it was before the edit. With the fields NOME and SN
    // the text becomes "update EA set NOME = :NOME, SN = :SN where CODIGO = :OLD_CODIGO".
    usEmpresa.ModifySQL = {"update EA set " + atribuicoes.join(", "), "where CODIGO = :OLD_CODIGO"};
    usEmpresa.RefreshSQL = {"select * from EA where CODIGO = :CODIGO"};
    // Company records are only changed through this dataset, so no insert or delete statement is
    // kept.
    usEmpresa.InsertSQL.clear();
    usEmpresa.DeleteSQL.clear();
    // The cast is unchecked: ds has to be a db::Query. The query keeps the address of usEmpresa,
    // which must outlive that use.
    static_cast<db::Query&>(ds).UpdateObject = &usEmpresa;
}

void TdmAdmin::quEmpresaBeforePost(db::DataSet& ds)
{
    TraceScope t("TdmGlobal.quEmpresaBeforePost");
    DrvDevVerificarEvento(ds, "BeforePost");
    // Drops what an earlier post that failed after this step may have left, so that its changes
    // are not audited with this one.
    alteracoesEmpresa_.clear();
    try {
        // VerificaPosicaoEstoque reads the column with FieldByName, so its presence is tested
        // here.
        if (ds.FindField("PRSALVARPOSICAO"))
            VerificaPosicaoEstoque(ds);
        VerificaRepositorio(ds);
        VerificaPastaBoleto(ds);
        VerificaOperacaoServico(ds);
    } catch (...) {
        ds.Tag = Nenhuma;   // an aborted post leaves nothing pending for the next one
        throw;
    }
    // Collected after the checks because they may rewrite the paths, and before the post while the
    // old values can still be compared.
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const db::Field& f = ds.Fields(i);
        if (f.Kind != db::FieldKind::fkData || SemMotivo(f.FieldName))
            continue;
        const QString antigo = TextoValor(f.OldValue()), novo = TextoValor(f.Value());
        // Null turned into an empty string gives two equal texts, so the null state is compared as
        // well and the change still gets its row.
        if (antigo != novo || db::IsNullValue(f.OldValue()) != f.IsNull())
            alteracoesEmpresa_.append({f.FieldName, antigo, novo});
    }
}

// A cancelled edit must not leave trigger work or audit entries for the next post.
void TdmAdmin::quEmpresaAfterCancel(db::DataSet& ds)
{
    ds.Tag = Nenhuma;
    alteracoesEmpresa_.clear();
}

void TdmAdmin::quEmpresaAfterPost(db::DataSet& ds)
{
    TraceScope t("TdmGlobal.quEmpresaAfterPost");
    DrvDevVerificarEvento(ds, "AfterPost");
    // Committed before the schema work and the questions, so the row is saved and its transaction
    // does not wait on a user who is slow to answer.
    dm_.IBTransaction1.CommitRetaining();
    const QString filial = ds.FieldByName("CODIGO").AsString().trimmed();
    dm_.GravaLog(IbUserName, "Alterou Parâmetros da Empresa " + filial, "Razão Social: " + ds.FieldByName("NOME").AsString(),
                 "EA", QDate::currentDate(), QTime::currentTime());

    // Copied and reset before the work, so an exception below cannot make the next post repeat it.
    const int acao = ds.Tag;
    ds.Tag = Nenhuma;
    schema::Esquema e = EsquemaSessao();
    if (acao == Instalar)
        schema::InserirSTPAtualizaEstoquePeloLocal(e);
    else if (acao == Remover)
        schema::ExcluirSTPAtualizaEstoquePeloLocal(e);
    // Depends on the current value and not on a change, so these calls are made after each post
    // while the parameter is "S".
    if (dm_.ParamEmpresa("AV_BANDEIRA") == "S") {
        schema::CriarTriggerTR_RECEBER_BANDEIRA_INSERT(e);
        schema::CriarTriggerTR_RECEBER_BANDEIRA_UPDATE(e);
        schema::CriarTriggerTR_RECEBER_BANDEIRA_DELETE(e);
    }
    if (dm_.ParamEmpresa("UGCALCULOCMVSP") == "S")
        schema::CriarStoredProcedureCMV(e);
    // The value is passed on whatever it is, as long as the column exists.
    if (const db::Field* pontos = ds.FindField("UGCONTROLEPONTUACAO"))
        schema::CriaTriggerPontuacao(e, pontos->AsInteger());

    // Empties the member before the first question, so an exception halfway does not carry old
    // entries into a later post.
    const QList<Alteracao> alteracoes = std::exchange(alteracoesEmpresa_, {});
    for (const Alteracao& a : alteracoes) {
        const QString motivo = MotivoAlteracao(empresa::NomeParametroNaPergunta(a.campo));
        const bool oculto = ValorOculto(a.campo);
        // A hidden field still gets its row with reason and computer name, but with both values
        // blank.
        InsereEALOGPARAMS(a.campo, oculto ? QString() : a.antigo, oculto ? QString() : a.novo,
                          motivo + "-->PC:" + aspas + Get_Nome_Computador() + aspas, filial);
    }

    // Refreshes the session's folder from the saved parameter; when that is empty, "Boletos/"
    // under the system folder is used.
    const QString boleto = QString(dm_.ParamEmpresa("UGCAMINHOBOLETO")).replace('\\', '/');
    sCaminhoBoleto = boleto.isEmpty() ? sCaminhoSistema + "Boletos/" : boleto;
}
