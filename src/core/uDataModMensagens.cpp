// Message boxes, password checks and the master user, all through the interaction service.
#include "core/uDataMod.h"
#include "core/uDataModInterno.h"
#include "core/uMensagensContadas.h"
#include "platform/ui/Interaction.h"
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include "platform/os/Protect.h"
#include "platform/db/Transaction.h"
#include "platform/db/Query.h"
#include "platform/db/Field.h"
#include <optional>
#include <utility>
#include <QString>
#include <QStringList>
#include <QStringLiteral>

namespace {

// The focus goes back to the window that was active before the box.
class DevolveFoco {
public:
    DevolveFoco() : janela_(qApp ? QApplication::activeWindow() : nullptr) {}
    ~DevolveFoco()
    {
        if (janela_)
            janela_->activateWindow();
    }
private:
    QPointer<QWidget> janela_;
};

AvisoExtensoFn& JanelaAvisoExtenso()
{
    static AvisoExtensoFn f;
    return f;
}

[[noreturn]] void AbortaProcedimento(const QString& tag)
{
    Log(tag, "Abortou Procedimento");
    throw db::EAbort();
}

CaixasMensagem& Caixas()
{
    static CaixasMensagem c;
    return c;
}

bool GeralProprio()
{
    const QString geral = dmGlobal ? dmGlobal->ParamEmpresa("UGGERAL") : QString();
    return geral == "1" || geral == "3";
}

bool EmpresaAberta() { return dmGlobal && dmGlobal->quEmpresa.Active() && !dmGlobal->quEmpresa.IsEmpty(); }

// The module's own notice and question box, unless the company asks for the standard ones.
bool CaixaPropria()
{
    return (GeralProprio() || !EmpresaAberta()) && !dm::ProgramaAgente() && !ExecucaoDesassistida();
}

unsigned long mensagensAoUsuario = 0;

} // namespace

unsigned long MensagensAoUsuario() { return mensagensAoUsuario; }

void RegistrarAvisoExtenso(AvisoExtensoFn fn) { JanelaAvisoExtenso() = std::move(fn); }
void RegistrarCaixasMensagem(CaixasMensagem caixas) { Caixas() = std::move(caixas); }

void MostraAviso(const QString& texto, bool abortar)
{
    ++mensagensAoUsuario;
    const QString tag = "[TdmGlobal.MostraAviso]";
    Log(tag, texto);
    const QString mostrado = ui::WithoutAbortText(texto);
    // a background worker never opens a box: its notices stay in the trace
    if (!bDesligarMensagens && dm::NaThreadDaJanela() && !mostrado.isEmpty()) {
        DevolveFoco foco;
        if (CaixaPropria() && Caixas().Informacao)
            Caixas().Informacao(mostrado);
        else
            ui::interaction().Message(ui::MessageKind::Information, mostrado);
    }
    if (abortar)
        AbortaProcedimento(tag);
}

void MostraErro(const QString& texto)
{
    ++mensagensAoUsuario;
    const QString tag = "[TdmGlobal.MostraErro]";
    Log(tag, "Mensagem:" + texto);
    const QString mostrado = ui::WithoutAbortText(texto);
    if (!bDesligarMensagens && dm::NaThreadDaJanela() && !mostrado.isEmpty()) {
        DevolveFoco foco;
        if (GeralProprio() && !dm::ProgramaAgente() && !ExecucaoDesassistida() && Caixas().Erro)
            Caixas().Erro(mostrado);
        else
            ui::interaction().Message(ui::MessageKind::Error, mostrado);
    }
    // an unattended run refuses what an attended one would: the abort happens with messages off too
    AbortaProcedimento(tag);
}

QString MostraPergunta(const QString& pergunta, const QStringList& botoes)
{
    ++mensagensAoUsuario;
    const QString tag = "[MostraPergunta]";
    Log(tag, "Pergunta:" + pergunta);
    QString resposta;
    if (bDesligarMensagens || !dm::NaThreadDaJanela()) {
        resposta = botoes.value(0);
    } else {
        DevolveFoco foco;
        const QString mostrada = ui::WithoutAbortText(pergunta);
        if (CaixaPropria() && Caixas().Pergunta)
            resposta = Caixas().Pergunta(mostrada, botoes);
        else
            resposta = ui::interaction().Question(mostrada, botoes.mid(0, 11), QStringLiteral("Confirmação"));
    }
    Log(tag, "Resposta:" + resposta);
    return resposta;
}

void MostraAvisoExtenso(const QString& rotulo, const QString& texto, bool abortar, const QString& titulo)
{
    ++mensagensAoUsuario;
    const QString tag = "[TdmGlobal.MostraAvisoExtenso]";
    const QString mostrado = ui::WithoutAbortText(texto);
    if (bDesligarMensagens || !dm::NaThreadDaJanela()) {
        Log(tag, " Configurado para não mostrar Mensagens");
    } else {
        DevolveFoco foco;
        if (JanelaAvisoExtenso() && ui::interaction().ShowsWindows())
            JanelaAvisoExtenso()(rotulo, mostrado, titulo);
        else
            ui::interaction().Message(ui::MessageKind::Information, rotulo + "\n\n" + mostrado, titulo);
    }
    if (abortar)
        AbortaProcedimento(tag);
}

namespace {

// A password column of an older database still in clear: the typed text compared in constant time; when it
// matches, every password column of the branch's company record that holds it is kept as its hash from then on.
// The rewrite runs on a transaction of its own that never waits, so a caller's open unit is neither committed
// nor blocked; when it cannot write, the clear value stays and is accepted again.
bool ConfereSenhaClara(const QString& digitada, const QString& gravada)
{
    if (!os::ConstantTimeEquals(digitada.toUtf8(), gravada.toUtf8()))
        return false;
    if (!dmGlobal || !dmGlobal->quEmpresa.Active() || dmGlobal->quEmpresa.IsEmpty())
        return true;
    QStringList colunas;
    for (int i = 0; i < dmGlobal->quEmpresa.FieldCount(); ++i) {
        db::Field& f = dmGlobal->quEmpresa.Fields(i);
        if (f.FieldName.toUpper().contains("SENHA") && f.AsString() == gravada)
            colunas << f.FieldName;
    }
    if (colunas.isEmpty())
        return true;
    try {
        db::Transaction tr(&dmGlobal->Database1);
        tr.Params = QStringList{"read_committed", "rec_version", "nowait"};
        db::Query q(&dmGlobal->Database1, &tr);
        const QString hash = os::HashPassword(digitada);
        for (const QString& c : colunas) {
            q.SetSQLText("update EA set " + c + " = :HASH where CODIGO = :CODIGO and " + c + " = :CLARA");
            q.ParamByName("HASH").SetAsString(hash);
            q.ParamByName("CODIGO").SetAsString(dmGlobal->FilialAtual());
            q.ParamByName("CLARA").SetAsString(gravada);
            q.ExecSQL();
        }
        tr.Commit();
        Log("[VerificaValidadeSenha]", "Senha gravada em claro substituída pelo seu resumo: " + colunas.join(", "));
    } catch (const std::exception& e) {
        Log("[VerificaValidadeSenha]", QString("Senha em claro mantida: ") + e.what());
    }
    return true;
}

} // namespace

bool VerificaValidadeSenhaComTexto(const QString& senhaGravada, const QString& titulo, const QString& texto)
{
    if (senhaGravada.trimmed().isEmpty())
        return true;
    const std::optional<QString> digitada = ui::interaction().PromptPassword(titulo, texto);
    if (!digitada)
        throw db::EAbort();
    const bool certa = os::IsPasswordHash(senhaGravada) ? os::VerifyPassword(*digitada, senhaGravada)
                                                        : ConfereSenhaClara(*digitada, senhaGravada);
    if (!certa)
        MostraErro(QStringLiteral("Senha inválida."));
    return true;
}

bool VerificaValidadeSenha(const QString& senhaGravada, const QString& titulo)
{
    return VerificaValidadeSenhaComTexto(senhaGravada, titulo, QStringLiteral("Informe a senha de segurança:"));
}

QString NomeUsuarioMestre()
{
    return dm::Configuracao("Seguranca/UsuarioMestre", "RIZAREV").toString().trimmed().toUpper();
}

bool UsuarioMestre()
{
    const QString u = IbUserName.trimmed().toUpper();
    return !u.isEmpty() && (u == "SYSDBA" || u == NomeUsuarioMestre());
}
