// The report-preview tool's own database: the list of its stored reports for the message agenda, and a stored
// report rendered as a PDF file by the sibling package for the agenda's e-mails.
#include "auxiliary/uDmOut.h"
#include "auxiliary/uDmOutCampos.h"
#include "auxiliary/uDmOutEnvioInterno.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/siblings/Siblings.h"
#include <QDir>
#include <QFile>

namespace {

using F = db::FieldType;

} // namespace

QString ArquivoPreviewDrave(int numero)
{
    return sCaminhoSistema + "DrvTemp/Morvanto_Preview" + (numero >= 0 ? QString::number(numero) : QString()) + ".pdf";
}

void TdmOut::LigaDravePreview()
{
    trDravePreview.DefaultDatabase = &dbDravePreview;
    trDravePreview.Params = {"read_committed", "rec_version", "nowait"};
    dbDravePreview.DefaultTransaction = &trDravePreview;
    dbDravePreview.BeforeConnect = [this](db::Database& banco) { dbDravePreviewBeforeConnect(banco); };
    quRPPesquisa.SetDatabase(&dbDravePreview);
    quRPPesquisa.SetTransaction(&trDravePreview);
    quRPPesquisa.SetSQLText("select RPCODIGO, RPCLASSIFICACAO, RPTITULO, RPDESCRICAO, RPDATAALTERACAO, RPDATAINSERCAO\n"
                            "from AUGC99RP");
    DeclaraCamposOut(quRPPesquisa, {{"RPCODIGO", F::ftInteger, 0, "Código"},
                                    {"RPCLASSIFICACAO", F::ftString, 1, "Classificação"},
                                    {"RPTITULO", F::ftString, 50, "Título"},
                                    {"RPDESCRICAO", F::ftString, 200, "Descrição"},
                                    {"RPDATAALTERACAO", F::ftDateTime, 0, "Alterado", "dd/mm/yy"},
                                    {"RPDATAINSERCAO", F::ftDateTime, 0, "Criado", "dd/mm/yy"}});
    // the report database is not the business one: the query stays out of the catalogue its statements are
    // checked against
    dm_.LigarTrace(quRPPesquisa);
    auto trace = quRPPesquisa.BeforeOpen;
    quRPPesquisa.BeforeOpen = [this, trace](db::DataSet& ds) {
        if (!dbDravePreview.Connected())
            dbDravePreview.Open();
        if (trace)
            trace(ds);
    };
    quRPPesquisa.AfterClose = [this](db::DataSet&) { dbDravePreview.Close(); };
}

void TdmOut::dbDravePreviewBeforeConnect(db::Database& banco)
{
    TraceScope t("[TdmOut.dbDravePreviewBeforeConnect]");
    banco.Params.clear();
    banco.Params << "lc_ctype=ISO8859_1";
    const QString arqCam = ArquivoPrograma("ArqCam.ini");
    if (!QFile::exists(arqCam))
        MostraErro(QStringLiteral("Arquivo de abertura do banco de dados não encontrado."));
    const QStringList linhas = LerLinhasArquivo(arqCam);
    // the report database's own login: the session's user name stays as it is
    QString usuario = IbUserName.trimmed();
    if (usuario.isEmpty() && linhas.size() > 2)
        usuario = linhas[2].trimmed();
    if (usuario.isEmpty())
        usuario = "SYSDBA";
    QString caminho = linhas.size() >= 5 ? linhas[4].trimmed() : QString();
    if (caminho.isEmpty())
        caminho = "DadosDPV.gdb";
    // a local relative path names a file of the program folder, not of whatever folder the process runs in
    if (!caminho.contains(':') && QDir::isRelativePath(caminho))
        caminho = ArquivoPrograma(caminho);
    banco.DatabaseName = caminho;
    sCaminhoDravePreview = caminho;
    banco.Params << "user_name=" + usuario << "password=" + IbPassword;
    t("Caminho:" + caminho);
    t("User:" + usuario);
    t("Senha:****");
}

void TdmOut::SalvaDpv(int relatorio, const QStringList& nomes, const QStringList& valores)
{
    TraceScope t("[TdmOut.SalvaDpv]");
    // the PDF is the one file a running send attaches: not while one is sending
    const VezDoEnvio vez;
    if (!vez.minha) {
        t("Envio de e-mail em andamento");
        return;
    }
    GravaPdfDravePreview(relatorio, nomes, valores);
}

void TdmOut::GravaPdfDravePreview(int relatorio, const QStringList& nomes, const QStringList& valores)
{
    try {
        QDir().mkpath(sCaminhoSistema + "DrvTemp");
        QVariantList a{relatorio, 0, QString("Pdf"), ArquivoPreviewDrave(), nomes, valores};
        siblings::Call("Mor3Cpr70", "SalvarDravePreview", a);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmOut.SalvaDpv", e);
        MostraAviso("Exceção ao gerar PDF do DravePreview.\r" + TratarExcecao(e));
    }
}
