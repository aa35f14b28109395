// The transport volumes of a document (ACEM14VL through quVolumeMov), and the fiscal routines the grid
// window reaches through its service table: the volumes' loader and the lot and serial-number helpers.
#include "dmFiscal.h"
#include "core/uDrvDev.h"
#include "core/uSessao.h"
#include "search/uServicosPesquisa.h"
#include <QDateTime>
#include <QString>
#include <QStringList>

void TdmFiscal::PreparaVolumes(TdmGlobal& dm)
{
    db::Query& q = quVolumeMov;
    q.SetSQLText("Select vl.* from acem14vl vl where 1 = 0");
    q.UpdateObject = &usVolumeMov;
    dm.LigarTrace(q);
    q.OnNewRecord = [this](db::DataSet& ds) {
        TdmGlobal::ZerarFloatField(ds);
        ds.FieldByName("VLCODIGO").SetAsInteger(dm_.CarregaNumeroInteiro("max(VLCODIGO)", "ACEM14VL", "") + 1);
        if (!quMov.Active() || quMov.IsEmpty())
            return;
        const std::pair<const char*, const char*> chaves[] = {{"MEDOCUMENTO", "DOCUMENTO"}, {"MESERIE", "SERIE"},
                                                              {"MELOCAL", "MELOCAL"},       {"OFCODIGO", "COD_OP"},
                                                              {"CLCODIGO", "COD_CLI"}};
        for (const auto& [volume, documento] : chaves)
            if (db::Field* f = quMov.FindField(documento))
                ds.FieldByName(volume).SetAsString(f->AsString());
    };
    const auto comita = [this](db::DataSet& ds, const char* evento) {
        dm_.ConfirmaRetendo();
        DrvDevVerificarEvento(ds, evento);
    };
    q.AfterPost = [comita](db::DataSet& ds) { comita(ds, "AFTERPOST"); };
    q.AfterDelete = [comita](db::DataSet& ds) { comita(ds, "AFTERDELETE"); };
    q.BeforeClose = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFORECLOSE"); };
    dm.RegistrarDataSet(q);
}

void TdmFiscal::CarregarVolumesDocumento(const QString& sDocumento, const QString& sFilial, const QString& sSerie,
                                         const QString& sOperacao, const QString& sCliente)
{
    TraceScope t("[TdmGlobal.CarregarVolumesDocumento]");
    // the table's own columns, as the database has them (the quantity column comes with an upgrade step)
    if (usVolumeMov.ModifySQL.isEmpty())
        MontaGravacao(usVolumeMov, "ACEM14VL", dm_.RetornarCampos("ACEM14VL", ",").split(',', Qt::SkipEmptyParts),
                      {"VLCODIGO"});
    quVolumeMov.Close();
    quVolumeMov.SetSQLText("Select vl.* from acem14vl vl  Where vl.medocumento = :DOCUMENTO and vl.melocal = :FILIAL"
                           " and vl.meserie = :SERIE and vl.clcodigo = :CLIENTE and vl.ofcodigo = :OPERACAO");
    quVolumeMov.ParamByName("DOCUMENTO").SetAsString(sDocumento);
    quVolumeMov.ParamByName("FILIAL").SetAsString(sFilial);
    quVolumeMov.ParamByName("SERIE").SetAsString(sSerie);
    quVolumeMov.ParamByName("CLIENTE").SetAsString(sCliente);
    quVolumeMov.ParamByName("OPERACAO").SetAsString(sOperacao);
    quVolumeMov.Open();
}

void TdmFiscal::LigarServicosPesquisa()
{
    TServicosPesquisa& s = ServicosPesquisa();
    s.CarregarVolumesDocumento = [this](const QString& d, const QString& f, const QString& se, const QString& o,
                                        const QString& c) { CarregarVolumesDocumento(d, f, se, o, c); };
    s.RetornaDescricaoLoteOuNs = [this] { return RetornaDescricaoLoteOuNs(); };
    s.AtualizarNumeroSerieTabela = [this](int codigo, const QString& numero, const QStringList& colunas,
                                          const QStringList& valores) {
        QVariantList v;
        for (const QString& x : valores)
            v << x;
        AtualizarNumeroSerieTabela(codigo, numero, colunas, v);
    };
    s.RetornaGetTextVencimentoLoteNs = [this](const QString& produto, const QString& indeterminado, const QDate& data) {
        return RetornaGetTextVencimentoLoteNs(produto, data.isValid() ? QDateTime(data, QTime()) : QDateTime(),
                                              indeterminado);
    };
}

void TdmFiscal::DesligarServicosPesquisa()
{
    TServicosPesquisa& s = ServicosPesquisa();
    s.CarregarVolumesDocumento = nullptr;
    s.RetornaDescricaoLoteOuNs = nullptr;
    s.AtualizarNumeroSerieTabela = nullptr;
    s.RetornaGetTextVencimentoLoteNs = nullptr;
}
